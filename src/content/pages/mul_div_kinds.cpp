/*
 * Maps exercise codes to multiplication and division kinds, draws operand pairs for a kind, and
 * counts how many pairs a kind allows. A range with count k and start c covers c to c + k - 1,
 * which the draws and counts read alike. Multiplication draws both factors and retries until the
 * product fits the kind's window. Division either builds the dividend from a quotient and a
 * divisor, or draws a dividend and a divisor and retries until the division is exact. The counts
 * walk the divisor or second factor, add up its fitting partners, and stop early at enough.
 */
#include "pages/mul_div_kinds.h"

#include <algorithm>
#include <limits>

namespace {
long long lowOf(const DrawRange& r) { return r.c; }
long long highOf(const DrawRange& r) { return r.c + r.k - 1; }
// Rounds up for positive operands: ceilDiv(100, 8) = 13, since 8 × 13 = 104 is the least multiple
// at or above 100.
long long ceilDiv(long long x, long long y) { return (x + y - 1) / y; }
} // namespace

std::optional<MulKind> MulKindOf(long code)
{
    switch (code) {
    case 81: return MulKind{{9, 1}, {9, 1}};
    case 100: return MulKind{{41, 10}, {8, 2}, 0, 100};
    case 250: return MulKind{{90, 10}, {8, 2}, 100, 250};
    case 251: return MulKind{{16, 10}, {16, 10}, 100, 250};
    case 500: return MulKind{{90, 10}, {8, 2}, 250, 500};
    case 501: return MulKind{{41, 10}, {21, 10}, 250, 500};
    case 1000: return MulKind{{90, 10}, {5, 5}, 500, 1000};
    case 1001: return MulKind{{90, 10}, {31, 10}, 500, 1000};
    case 5000: return MulKind{{90, 10}, {90, 10}, 1000, 5000};
    case 5001: return MulKind{{900, 100}, {9, 1}, 1000, 5000};
    case 5002: return MulKind{{900, 100}, {90, 10}, 1000, 5000};
    case 10000: return MulKind{{90, 10}, {90, 10}, 5000, 10000};
    case 10001: return MulKind{{900, 100}, {90, 10}, 5000, 10000};
    case 10002: return MulKind{{900, 100}, {90, 10}, 10000, std::numeric_limits<long long>::max()};
    case 10003: return MulKind{{900, 100}, {900, 100}};
    // Codes without a kind give nullopt, so callers can tell them apart from real kinds.
    default: return std::nullopt;
    }
}

std::optional<DivKind> DivKindOf(long code)
{
    switch (code) {
    case 10000: return DivKind{true, {9, 1}, {9, 1}};
    case 10001: return DivKind{false, {90, 10}, {8, 2}};
    case 10002: return DivKind{false, {900, 100}, {8, 2}};
    case 10003: return DivKind{false, {9000, 1000}, {8, 2}};
    case 10004: return DivKind{false, {89, 11}, {0, 10}, true};
    case 10005: return DivKind{false, {900, 100}, {89, 11}};
    case 10006: return DivKind{false, {9000, 1000}, {89, 11}};
    case 10007: return DivKind{false, {90000, 10000}, {89, 11}};
    case 10008: return DivKind{false, {900, 100}, {0, 100}, true};
    case 10009: return DivKind{false, {9000, 1000}, {900, 100}};
    case 10010: return DivKind{false, {90000, 10000}, {900, 100}};
    case 10011: return DivKind{false, {900000, 100000}, {900, 100}};
    default: return std::nullopt;
    }
}

MulPair DrawMulPair(const MulKind& kind, const DrawFn& draw)
{
    for (;;) {
        const long long a = draw(kind.a.k, kind.a.c);
        const long long b = draw(kind.b.k, kind.b.c);
        // The kind's ranges must allow at least one product inside the window, or this loop never
        // returns.
        if (kind.inWindow(a * b)) return {a, b};
    }
}

DivPair DrawDivPair(const DivKind& kind, const DrawFn& draw)
{
    if (kind.quotientFirst) {
        const long long a = draw(kind.c.k, kind.c.c);
        const long long b = draw(kind.b.k, kind.b.c);
        // The dividend is the product, so every such pair divides exactly: quotient 7 and divisor
        // 3 give 21 ÷ 3 = 7.
        return {a * b, b, a};
    }
    for (;;) {
        const long long c = draw(kind.c.k, kind.c.c);
        // With bBelowC the divisor's count is c minus its start, so it runs from its start up to c
        // - 1.
        const long long b = kind.bBelowC ? draw(c - kind.b.c, kind.b.c) : draw(kind.b.k, kind.b.c);
        // The least dividend leaves no divisor below it (100 would give 100 / 100).
        if (kind.bBelowC && b >= c) continue;
        // A drawn divisor of 0 is skipped, and only exact divisions are returned, so each quotient
        // is a whole number.
        if (b > 0 && c % b == 0) return {c, b, c / b};
    }
}

long long MulPairCount(const MulKind& kind, long long enough)
{
    long long n = 0;
    for (long long b = lowOf(kind.b); b <= highOf(kind.b) && n < enough; ++b) {
        long long lo = lowOf(kind.a), hi = highOf(kind.a);
        // The window limits a only when high is at least low; otherwise the whole range of a
        // counts. With low 100, high 250 and b = 8, a is held to 13 through 31 within its own
        // range.
        if (kind.high >= kind.low) {
            lo = std::max(lo, ceilDiv(kind.low, b));
            hi = std::min(hi, kind.high / b);
        }
        n += std::max(0LL, hi - lo + 1);
    }
    // The last row can push n past enough, so the result is capped.
    return std::min(n, enough);
}

long long DivPairCount(const DivKind& kind, long long enough)
{
    // Each quotient and divisor pair gives its own exact division, so the count is the product of
    // the two range sizes.
    if (kind.quotientFirst) return std::min(enough, kind.c.k * kind.b.k);
    long long n = 0;
    // With bBelowC the divisor runs up to one below the largest dividend, matching the bound of
    // the draw.
    const long long bHigh = kind.bBelowC ? highOf(kind.c) - 1 : highOf(kind.b);
    for (long long b = lowOf(kind.b); b <= bHigh && n < enough; ++b) {
        // Quotients whose dividend lies in the dividend's range (and above the divisor).
        long long lo = ceilDiv(lowOf(kind.c), b);
        // A quotient of at least 2 keeps the dividend above the divisor, as the draw's b >= c
        // retry requires.
        if (kind.bBelowC) lo = std::max(lo, 2LL);
        // Floor division gives the largest quotient whose dividend stays in range. Dividends 100
        // to 999 with b = 8 give quotients 13 to 124, which is 112 pairs.
        const long long hi = highOf(kind.c) / b;
        n += std::max(0LL, hi - lo + 1);
    }
    return std::min(n, enough);
}
