/*
 * Maps codes 5002 to 5025 to a fraction kind, draws and solves one problem of that kind, and fills
 * the row template. A page draws through DrawFractionAttempt and records each accepted denominator
 * pair with FractionPairKey in a string it passes back in on later attempts. FractionPairCount
 * bounds how many rows such a page can hold before every usable pair is taken. SolveFraction
 * reduces the answer, and FractionRow writes the problem, the answer and numbered field names into
 * a copy of the template.
 */
#include "pages/fraction_kinds.h"

#include "pages/arithmetic_routines.h"

namespace {
// Difficulty ranges of the denominators: 2..9, 9..26, 25..104.
constexpr long kEasyK = 8, kEasyC = 2, kMediumK = 18, kMediumC = 9, kHardK = 80, kHardC = 25;

// Numerators a general kind can draw after denominator d: 2 to d - 1 (none below 3).
long lowestNumerator(const FractionKind& kind) { return kind.unit ? 1 : 2; }
long highestNumerator(const FractionKind& kind, long d) { return kind.unit ? 1 : d - 1; }
} // namespace

std::optional<FractionKind> FractionKindOf(long code)
{
    if (code < 5002 || code > 5025) return std::nullopt;
    // Runs of three levels: +, - unit; +, - general; ×, ÷ unit; ×, ÷ general.
    const long run = (code - 5002) / 3;
    const long level = (code - 5002) % 3;
    static constexpr FractionOp ops[] = {FractionOp::Add, FractionOp::Sub, FractionOp::Add, FractionOp::Sub,
                                         FractionOp::Mul, FractionOp::Div, FractionOp::Mul, FractionOp::Div};
    static constexpr bool unit[] = {true, true, false, false, true, true, false, false};
    FractionKind kind;
    kind.op = ops[run];
    kind.unit = unit[run];
    kind.k = level == 0 ? kEasyK : level == 1 ? kMediumK : kHardK;
    kind.c = level == 0 ? kEasyC : level == 1 ? kMediumC : kHardC;
    return kind;
}

QString FractionSign(FractionOp op)
{
    switch (op) {
    case FractionOp::Add: return QStringLiteral("+");
    case FractionOp::Sub: return QStringLiteral("-");
    case FractionOp::Mul: return QStringLiteral("×");
    case FractionOp::Div: return QStringLiteral("÷");
    }
    return QString();
}

void SolveFraction(FractionProblem& pr, FractionOp op)
{
    long P = 0, Q = 1;
    switch (op) {
    // Works on the raw values: 1/2 + 1/3 gives P = 5 and Q = 6; 3/4 - 1/2 gives P = 2 and Q = 8,
    // which is reduced to 1/4.
    case FractionOp::Add: P = pr.a1 * pr.a4 + pr.a3 * pr.a2; Q = pr.a2 * pr.a4; break;
    case FractionOp::Sub: P = pr.a1 * pr.a4 - pr.a3 * pr.a2; Q = pr.a2 * pr.a4; break;
    case FractionOp::Mul: P = pr.a1 * pr.a3; Q = pr.a2 * pr.a4; break;
    case FractionOp::Div: P = pr.a1 * pr.a4; Q = pr.a2 * pr.a3; break;
    }
    const long g = GreatestCommonDivisor(P, Q);
    if (g == 0) { pr.p = P; pr.q = Q; return; } // only 0/0, which no draw gives
    pr.p = P / g;
    pr.q = Q / g;
}

QString FractionPairKey(long a2, long a4)
{
    return QLatin1Char('|') + QString::number(a2) + QString::number(a4) + QLatin1Char('|');
}

std::optional<FractionProblem> DrawFractionAttempt(const FractionKind& kind, const DrawFn& draw, const QString& usedPairs)
{
    FractionProblem pr;
    // The draws come in the fixed order a2, a1, a4, a3, because each numerator's range depends on
    // the denominator just drawn. General numerators run from 2 to d - 1; when d is 2 the
    // numerator draw gives 2, and the equal-numerator check below rejects it. Unit kinds keep the
    // numerators at 1.
    pr.a2 = static_cast<long>(draw(kind.k, kind.c));
    if (!kind.unit) pr.a1 = static_cast<long>(draw(pr.a2 - 2, 2));
    pr.a4 = static_cast<long>(draw(kind.k, kind.c));
    if (!kind.unit) pr.a3 = static_cast<long>(draw(pr.a4 - 2, 2));
    if (kind.op == FractionOp::Sub && pr.a1 * pr.a4 - pr.a3 * pr.a2 <= 0) return std::nullopt;
    // Two equal unit fractions would divide to 1.
    if (kind.op == FractionOp::Div && kind.unit && pr.a2 == pr.a4) return std::nullopt;
    if (pr.a1 == pr.a2 || pr.a3 == pr.a4) return std::nullopt;
    // Pairs are ordered, so (3, 5) and (5, 3) are different keys and each can be used once on a
    // page.
    if (usedPairs.contains(FractionPairKey(pr.a2, pr.a4))) return std::nullopt;
    SolveFraction(pr, kind.op);
    return pr;
}

long FractionPairCount(const FractionKind& kind)
{
    long n = 0;
    // Counts the ordered pairs in the drawn range that have at least one numerator choice passing
    // the rules; for subtraction the test uses the largest first numerator and the smallest second
    // numerator. Example: the easy unit subtraction keeps only pairs with a4 > a2, which is 28 of
    // the 64 pairs.
    for (long a2 = kind.c; a2 < kind.c + kind.k; ++a2) {
        for (long a4 = kind.c; a4 < kind.c + kind.k; ++a4) {
            const long lo1 = lowestNumerator(kind), hi1 = highestNumerator(kind, a2);
            const long lo3 = lowestNumerator(kind), hi3 = highestNumerator(kind, a4);
            if (lo1 > hi1 || lo3 > hi3) continue; // the numerator draw always equals the denominator
            if (kind.op == FractionOp::Sub && hi1 * a4 - lo3 * a2 <= 0) continue;
            if (kind.op == FractionOp::Div && kind.unit && a2 == a4) continue;
            ++n;
        }
    }
    return n;
}

QString FractionRow(QString row, long i, const FractionProblem& pr, FractionOp op)
{
    const QString n = QString::number(i);
    row.replace(QStringLiteral("运算符"), FractionSign(op));
    row.replace(QStringLiteral("第几题："), QStringLiteral("第") + n + QStringLiteral("题："));
    // The problem number is appended to the field names, so the fields of each row have their own
    // names.
    row.replace(QStringLiteral("fenshupl"), QStringLiteral("fenshupl") + n);
    row.replace(QStringLiteral("answerup"), QStringLiteral("answerup") + n);
    row.replace(QStringLiteral("answerdown"), QStringLiteral("answerdown") + n);
    row.replace(QStringLiteral("a1"), QString::number(pr.a1));
    row.replace(QStringLiteral("a3"), QString::number(pr.a3));
    row.replace(QStringLiteral("a2"), QString::number(pr.a2));
    row.replace(QStringLiteral("a4"), QString::number(pr.a4));
    row.replace(QStringLiteral("答案up"), QString::number(pr.p));
    row.replace(QStringLiteral("答案down"), QString::number(pr.q));
    return row;
}
