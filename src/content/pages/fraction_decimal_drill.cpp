/*
 * Builds the fraction-to-decimal drill: each problem shows "a分之b", that is b over a, and its
 * answer is b / a to three places. The level comes from RemainderDividendLevel, using the code's
 * offset from 7697600. The page text is itself the record of fractions already used, and a draw
 * whose text already appears anywhere on the page is rejected.
 */
#include "pages/fraction_decimal_drill.h"

#include "base/number_helpers.h"
#include "pages/number_theory_answer.h"
#include "pages/remainder_drill.h"

namespace {

// Reads as "a分之b", which is b over a.
QString fractionText(long long a, long long b) { return QString::number(a) + QStringLiteral("分之") + QString::number(b); }

// Rejected draws in a row after which the page is searched for a fraction still free.
constexpr int kPatience = 2000;

// Walks the same ranges the draw uses, a from c to c + k - 1 and b from 2 to a - 1, and stops at
// the first text the page does not yet contain.
bool anyFractionLeft(const QString& page, long long k, long long c)
{
    for (long long a = c; a < c + k; ++a)
        for (long long b = 2; b < a; ++b)
            if (!page.contains(fractionText(a, b))) return true;
    return false;
}

} // namespace

QString ThreePlaceQuotient(long long b, long long a)
{
    if (a <= 0) return QString();
    // (2000b + a) / (2a) equals floor(1000b/a + 1/2): b = 2 and a = 3 give 4003 / 6 = 667, which
    // prints as 0.667.
    const long long thousandths = (2000 * b + a) / (2 * a); // round half up, b >= 0
    return numbers::NumText(static_cast<double>(thousandths) / 1000.0);
}

QString FractionToDecimalDrill(const PageContext& ctx, long code)
{
    long long k = 0, c = 0;
    if (!RemainderDividendLevel(static_cast<int>(code - 7697600), k, c)) return QString();
    QString page = QStringLiteral("请保留三位小数，第四位四舍五入到三位。<br><br>");
    for (long i = 1; i <= ctx.problemCount; ++i) {
        long long a = 0, b = 0;
        bool found = false;
        for (int rejected = 0;;) {
            a = ctx.rnd.draw(k, c);
            b = ctx.rnd.draw(a - 2, 2);
            if (!page.contains(fractionText(a, b))) { found = true; break; }
            // 简单 has only 36 fractions: a 50-problem page would draw for ever.
            if (++rejected >= kPatience) {
                // After 2000 misses the page is scanned once. If a free fraction exists, the count
                // restarts and drawing goes on; otherwise the draw loop gives up.
                if (!anyFractionLeft(page, k, c)) break;
                rejected = 0;
            }
        }
        // The page then ends early, with fewer than problemCount problems.
        if (!found) break;
        page += NumberTheoryLine(ctx, i, fractionText(a, b) + QStringLiteral("= "), ThreePlaceQuotient(b, a));
    }
    return page + page::kFinishSubmit + page::kBreak2;
}
