#pragma once
// One problem line of a multiplication or division page (always the plain layout).
#include "pages/four_op_field.h"

#include <QString>

// A x B = product.
QString MulLine(long i, long long a, long long b, const FieldStyle& s);
// C / B = A.
QString DivLine(long i, long long c, long long b, long long a, const FieldStyle& s);
// The tab 小数计算: A' x B' = R'.
QString MulDecimalLine(long i, double a, double b, double product, const FieldStyle& s);
// The tab 小数计算: R' / B' = A', where R' = A' x B'.
QString DivDecimalLine(long i, double dividend, double b, double a, const FieldStyle& s);
