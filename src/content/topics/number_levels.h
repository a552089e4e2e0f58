#pragma once
// The numbers of the reading and writing pages: four levels of size.
#include <QString>

#include "window/page_context.h"

struct NumberLevel {
    long long factor;  // M
    long long spread;  // R
    int width;         // of the answer field
};

// The level of a reading (96821xx) or writing (96822xx) code; false for any other code.
bool NumberLevelOf(long code, long firstCode, NumberLevel& level);

// a * M + b with a from 1 to 8 and b from 0 to R - 1.
long long DrawLevelNumber(const PageContext& ctx, const NumberLevel& level);
