#pragma once
// One problem line of an addition or subtraction page, per layout. family is '+' or '-';
// a and b are the sum or minuend and the first addend or subtrahend.
#include "pages/four_op_field.h"

#include <QChar>
#include <QString>

enum class AddSubLayout { Plain, Vertical, Inequality };

QString AddSubPlainLine(QChar family, long i, long long a, long long b, const FieldStyle& s);
QString AddSubVerticalLine(QChar family, long i, long long a, long long b, const FieldStyle& s);
QString AddSubInequalityLine(QChar family, long i, long long a, long long b, const FieldStyle& s);
QString AddSubLine(AddSubLayout layout, QChar family, long i, long long a, long long b, const FieldStyle& s);
// The tab 小数计算: A' = a, B' = b, R' = r (their difference), written as decimal text.
QString AddSubDecimalLine(QChar family, long i, double a, double b, double r, const FieldStyle& s);
