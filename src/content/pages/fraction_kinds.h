#pragma once
// The 24 fraction kinds of the group 分数 (codes 5002 to 5025): two proper fractions
// joined by one operation, answered as a reduced numerator and denominator.
#include "pages/four_op_draw.h"

#include <QString>
#include <optional>

enum class FractionOp { Add, Sub, Mul, Div };

struct FractionKind {
    long k = 8, c = 2;   // denominators Int(r * k) + c
    bool unit = true;    // every numerator is 1
    FractionOp op = FractionOp::Add;
};

// Codes 5002 to 5025; nothing for any other code.
std::optional<FractionKind> FractionKindOf(long code);

// a1/a2 op a3/a4 = p/q, p/q in lowest terms.
struct FractionProblem {
    long a1 = 1, a2 = 1, a3 = 1, a4 = 1;
    long p = 0, q = 1;
};

// The sign written into the row: "+", "-", "×", "÷".
QString FractionSign(FractionOp op);

// Sets p and q from the four values (all positive, the difference positive).
void SolveFraction(FractionProblem& pr, FractionOp op);

// The key of a denominator pair in the page's record: "|" a2 a4 "|".
QString FractionPairKey(long a2, long a4);

// One attempt at a problem: draws a2, a1, a4, a3 in this order and applies the
// rejection rules against the record of used pairs; nothing when rejected.
std::optional<FractionProblem> DrawFractionAttempt(const FractionKind& kind, const DrawFn& draw, const QString& usedPairs);

// How many denominator pairs can carry a problem of this kind: a page never holds
// more rows than this, whatever the problem count.
long FractionPairCount(const FractionKind& kind);

// The row template with every placeholder replaced for problem i.
QString FractionRow(QString row, long i, const FractionProblem& pr, FractionOp op);
