/*
 * Draws the eight digits of a pair of decimal operands and joins them to the whole parts a1 and
 * a2. Their difference or product is computed in scaled whole numbers. The DrawDecimal functions
 * draw first and overwrite `last` only for 1 to 4 places. Also holds Euclid's greatest common
 * divisor.
 */
#include "pages/arithmetic_routines.h"


DecimalDigits DrawDecimalDigits(const DrawFn& draw)
{
    DecimalDigits d{};
    // draw(9, 0) gives 0 to 8, while draw(9, 1) gives 1 to 9 for the remaining six digits.
    d[0] = static_cast<int>(draw(9, 0));
    d[1] = static_cast<int>(draw(9, 0));
    for (int i = 2; i < 8; ++i) d[i] = static_cast<int>(draw(9, 1));
    return d;
}

std::optional<DecimalOperands> MakeDecimalOperands(long a1, long a2, const DecimalDigits& d, long places, DecimalOp op)
{
    if (places < 1 || places > 4) return std::nullopt;
    long long scale = 1;
    long long fa = 0, fb = 0;
    for (long i = 0; i < places; ++i) {
        scale *= 10;
        // A takes d[0], d[2], … and B takes d[1], d[3], …. With two places, d starting {3, 4, 5,
        // 6} and a1 = 1, fa = 35, sa = 135 and a = 1.35.
        fa = fa * 10 + d[static_cast<size_t>(2 * i)];
        fb = fb * 10 + d[static_cast<size_t>(2 * i + 1)];
    }
    const long long sa = static_cast<long long>(a1) * scale + fa;
    const long long sb = static_cast<long long>(a2) * scale + fb;
    // One correctly rounded division of an exact whole number: the nearest double.
    DecimalOperands r;
    r.a = static_cast<double>(sa) / static_cast<double>(scale);
    r.b = static_cast<double>(sb) / static_cast<double>(scale);
    if (op == DecimalOp::Difference)
        r.result = static_cast<double>(sa - sb) / static_cast<double>(scale);
    else
        r.result = static_cast<double>(sa * sb) / static_cast<double>(scale * scale);
    return r;
}

namespace {
void setDecimals(DecimalOperands& last, long places, long a1, long a2, const DrawFn& draw, DecimalOp op)
{
    const DecimalDigits d = DrawDecimalDigits(draw);
    if (const auto r = MakeDecimalOperands(a1, a2, d, places, op)) last = *r;
}
} // namespace

void DrawDecimalDifference(DecimalOperands& last, long places, long a1, long a2, const DrawFn& draw)
{
    setDecimals(last, places, a1, a2, draw, DecimalOp::Difference);
}
void DrawDecimalProduct(DecimalOperands& last, long places, long a1, long a2, const DrawFn& draw)
{
    setDecimals(last, places, a1, a2, draw, DecimalOp::Product);
}

long GreatestCommonDivisor(long x, long y)
{
    long a = x, b = y;
    // After the swap a is the larger, so the first remainder step works on (larger, smaller).
    if (a < b) std::swap(a, b);
    while (b != 0) {
        const long r = (b == -1) ? 0 : a % b; // a % -1 can overflow for the smallest Long
        a = b;
        b = r;
    }
    return a;
}

