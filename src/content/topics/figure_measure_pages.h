#pragma once
// The figure-measure pages that do not follow the counted pattern.
#include <QString>

#include "window/page_context.h"

namespace figurepages {

// 5725701: the area and volume concepts, no problems and no button.
QString ConceptsPage();
// 5725723: ten solids of unit cubes shown as pictures.
QString PicturePage(const PageContext& ctx);
// 5725714 (areas) and 5725715 (volumes): ten conversions of whole large units.
QString ConversionPage(const PageContext& ctx, bool volume);

// The forms of numbers on these pages.
// Single precision, at most seven significant digits (153.86, 106106.9).
QString S(double x);
// A value given in exact hundredths, rounded already: written as S (12.5, 0.01).
QString R(long long hundredths);
// Half-up rounding of num / den to hundredths, num and den positive.
long long HundredthsHalfUp(long long num, long long den);

} // namespace figurepages
