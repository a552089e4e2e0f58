#pragma once
// Fractions and decimals with the four operations: worked examples and a test paper,
// laid out like the chain pages.
#include <QString>

#include "window/page_context.h"

// 9019: ten worked examples (a text page); 9020: ten problems to answer.
QString FractionDecimalPage(const PageContext& ctx, long code);
