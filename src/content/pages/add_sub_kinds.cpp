/*
 * Maps a family, '+' or '-', and a topic code to the rule that draws its operand pair (A, B). It
 * then draws pairs by that rule and counts how many distinct pairs the rule allows. The range
 * codes 10 to 5000 are matched before the family is looked at. Every draw goes through the DrawFn
 * with (k, c), which yields c to c + k - 1.
 */
#include "pages/add_sub_kinds.h"

#include <algorithm>

namespace {
using Shape = AddSubKind::Shape;

AddSubKind sumThenAddend(DrawRange a, long long bAbove = 0) { return {Shape::SumThenAddend, a, {}, bAbove}; }
AddSubKind twoAddends(DrawRange x, DrawRange y) { return {Shape::TwoAddends, x, y, 0}; }
AddSubKind independent(DrawRange a, DrawRange b) { return {Shape::Independent, a, b, 0}; }

// The range kinds 10 to 5000 draw A from their lower bound up to N - 1.
std::optional<AddSubKind> rangeKind(long code)
{
    long long low = 0;
    switch (code) {
    case 10: low = 2; break;
    case 20: low = 10; break;
    case 50: low = 20; break;
    case 100: low = 50; break;
    case 500: low = 100; break;
    case 1000: low = 500; break;
    case 5000: low = 1000; break;
    default: return std::nullopt;
    }
    // Code 100, for example, gets low 50 and range {50, 50}, so A runs from 50 to 99.
    return sumThenAddend({code - low, low});
}

// Largest subtrahend of a minuend.
long long largestB(long long a) { return std::max<long long>(1, a - 1); }
} // namespace

std::optional<AddSubKind> AddSubKindOf(QChar family, long code)
{
    // A range code gives the same kind under either family.
    if (auto k = rangeKind(code)) return k;
    if (family == QLatin1Char('+')) {
        switch (code) {
        // X and Y each run from 1 to 9, so the sum A runs from 2 to 18.
        case 181: return twoAddends({9, 1}, {9, 1});
        case 182: return twoAddends({9, 1}, {39, 10});
        case 183: return twoAddends({9, 1}, {49, 50});
        case 184: return twoAddends({39, 10}, {39, 10});
        case 185: return twoAddends({49, 50}, {49, 50});
        case 186: return twoAddends({79, 20}, {900, 100});
        case 187: return twoAddends({900, 100}, {900, 100});
        case 188: return twoAddends({8900, 1000}, {8900, 1000});
        default: return std::nullopt;
        }
    }
    if (family == QLatin1Char('-')) {
        switch (code) {
        case 281: return sumThenAddend({9, 1});
        case 282: return independent({39, 10}, {9, 1});
        case 283: return independent({49, 50}, {9, 1});
        // A runs from 15 to 48, and B is redrawn until it is at least 10.
        case 284: return sumThenAddend({34, 15}, 9);
        case 285: return sumThenAddend({49, 50}, 9);
        case 286: return independent({900, 100}, {79, 20});
        case 287: return sumThenAddend({900, 100}, 99);
        case 288: return sumThenAddend({8900, 1000}, 999);
        default: return std::nullopt;
        }
    }
    return std::nullopt;
}

long AddSubProblemCount(long code, long problemCount)
{
    // Only a page of 50 problems of codes 10, 181 or 281 shrinks to 20. Every other count is
    // passed through.
    if (problemCount == 50 && (code == 10 || code == 181 || code == 281)) return 20;
    return problemCount;
}

OperandPair DrawAddSubPair(const AddSubKind& kind, const DrawFn& draw)
{
    switch (kind.shape) {
    case Shape::TwoAddends: {
        const long long x = draw(kind.first.k, kind.first.c);
        const long long y = draw(kind.second.k, kind.second.c);
        // B is the second addend Y, so the addition line can show B + (A - B).
        return {x + y, y};
    }
    case Shape::Independent: {
        const long long a = draw(kind.first.k, kind.first.c);
        return {a, draw(kind.second.k, kind.second.c)};
    }
    case Shape::SumThenAddend:
        break;
    }
    for (;;) {
        const long long a = draw(kind.first.k, kind.first.c);
        // Kind 287 draws A from 100 to 999 with bAbove 99. For A = 100 the largest B is 99, so no
        // B fits and A is drawn again.
        if (largestB(a) <= kind.bAbove) continue; // no subtrahend fits this minuend
        long long b;
        // draw(a - 1, 1) gives 1 to a - 1. The loop can end because a - 1 is above bAbove whenever
        // this line is reached.
        do b = draw(a - 1, 1);
        while (b <= kind.bAbove);
        return {a, b};
    }
}

long long AddSubPairCount(const AddSubKind& kind, long long enough)
{
    switch (kind.shape) {
    case Shape::TwoAddends:
    case Shape::Independent:
        // Every (first, second) draw gives a different pair, so the count is the product of the
        // two range sizes, capped at enough.
        return std::min(enough, kind.first.k * kind.second.k);
    case Shape::SumThenAddend:
        break;
    }
    long long n = 0;
    // For each A, the B values above bAbove number largestB(a) - bAbove. Kind 281, with A from 1
    // to 9, gives 1 + 1 + 2 + … + 8 = 37.
    for (long long a = kind.first.c; a < kind.first.c + kind.first.k && n < enough; ++a)
        n += std::max<long long>(0, largestB(a) - kind.bAbove);
    return std::min(n, enough);
}
