#pragma once
// The multiplication and division kinds: how each draws its pair and which pairs it keeps.
#include "pages/add_sub_kinds.h"

#include <QChar>
#include <optional>

struct MulKind {
    DrawRange a, b;
    long long low = 0, high = -1; // product window, inclusive; high < low: no window
    bool inWindow(long long product) const { return high < low || (product >= low && product <= high); }
};

struct DivKind {
    bool quotientFirst = false; // 直用乘法口诀除法: quotient and divisor drawn, C = A x B
    DrawRange c;                // dividend (or the quotient when quotientFirst)
    DrawRange b;                // divisor; with bBelowC, b.c is its least value and C - 1 its largest
    bool bBelowC = false;
};

// A x B = product; C / B = A.
struct MulPair {
    long long a = 0, b = 0;
};
struct DivPair {
    long long c = 0, b = 0, a = 0;
};

std::optional<MulKind> MulKindOf(long code);
std::optional<DivKind> DivKindOf(long code);
// Drawn until the product lies in the window; drawn until the division is exact.
MulPair DrawMulPair(const MulKind& kind, const DrawFn& draw);
DivPair DrawDivPair(const DivKind& kind, const DrawFn& draw);
// Distinct pairs (factors; quotient and divisor), counted up to `enough`.
long long MulPairCount(const MulKind& kind, long long enough);
long long DivPairCount(const DivKind& kind, long long enough);
