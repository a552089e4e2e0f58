#pragma once
// Fraction-to-decimal drills of 分数变小数 (7697601 to 7697603).
#include <QString>

#include "window/page_context.h"

// The answer text of b / a: three places, halves up, trailing zeros removed.
QString ThreePlaceQuotient(long long b, long long a);

// "" for other codes. A page never shows one fraction twice (nor one whose text lies
// inside an earlier one); when the level has no such fraction left the page ends early.
QString FractionToDecimalDrill(const PageContext& ctx, long code);
