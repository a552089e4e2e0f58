#pragma once
// The picture-comparison page: a row of camels over a row of rabbits, and how many
// more (81, 83) or fewer (82, 84) camels there are than rabbits.
#include <QString>

#include "window/page_context.h"
class RandomSource;

struct PictureCounts {
    long larger = 0;  // X: 5 to 19 (81, 82) or 5 to 49 (83, 84)
    long smaller = 0; // Y: 2 to X - 2
};

PictureCounts DrawPictureCounts(RandomSource& rnd, long code);

// The page for the counts; the answer field bj holds X - Y.
QString PictureComparisonText(const PageContext& ctx, long code, const PictureCounts& c);
