/*
 * Holds four number sizes, picks one by a code's offset from a first code, and draws numbers of
 * that size.
 */
#include "topics/number_levels.h"

#include "window/page_context.h"

#include <array>

namespace {

constexpr std::array<NumberLevel, 4> kLevels{{
    {1000, 198, 18},
    {10000, 1298, 18},
    {200000, 9998, 24},
    {30000000, 99998, 27},
}};

} // namespace

bool NumberLevelOf(long code, long firstCode, NumberLevel& level)
{
    const long index = code - firstCode;
    // Offsets outside 0 to 3 fail. Level 0, for example, draws a × 1000 + b with b below 198, as
    // in 3045.
    if (index < 0 || index >= static_cast<long>(kLevels.size())) return false;
    level = kLevels[static_cast<size_t>(index)];
    return true;
}

long long DrawLevelNumber(const PageContext& ctx, const NumberLevel& level)
{
    const long long a = ctx.rnd.draw(8, 1);
    const long long b = ctx.rnd.draw(level.spread, 0);
    return a * level.factor + b;
}
