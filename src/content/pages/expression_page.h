#pragma once
// Pages of ten bracketed expressions (group 四则运算), each worked out by the child.
#include <QString>

#include "window/page_context.h"

// The page of one of the expression codes (9001 to 9009, 9024 to 9026); "" for any other.
bool IsExpressionCode(long code);
QString ExpressionPage(const PageContext& ctx, long code);

// The answer text of a decimal result: rounded to two places (halves up), then written
// without trailing zeros (3.00 -> 3, 2.50 -> 2.5, 0.125 -> 0.13).
QString TwoPlaceAnswer(double value);
