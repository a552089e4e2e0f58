/*
 * Wraps a RandomSource by reference; the source must outlive the DrawFn.
 */
#include "pages/four_op_draw.h"

#include "base/random_source.h"

DrawFn DrawFrom(RandomSource& rnd)
{
    return [&rnd](long long k, long long c) { return rnd.draw(k, c); };
}
