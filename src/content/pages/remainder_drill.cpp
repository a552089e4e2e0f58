/*
 * Builds the remainder drills. The level comes from the code, and each problem draws a dividend
 * from that level's range and a divisor below it. The answer tag is the text numbers::ModText
 * gives for the pair.
 */
#include "pages/remainder_drill.h"

#include "base/number_helpers.h"
#include "pages/arithmetic_routines.h"
#include "pages/number_theory_answer.h"

bool RemainderDividendLevel(int level, long long& k, long long& c)
{
    switch (level) {
    // Since draw(k, c) gives c to c + k - 1 (as the divisor draw below shows), the dividends run 3
    // to 10, 9 to 26 and 25 to 104. The smallest, 3, keeps a - 2 at least 1.
    case 1: k = 8; c = 3; return true;
    case 2: k = 18; c = 9; return true;
    case 3: k = 80; c = 25; return true;
    default: return false;
    }
}

QString RemainderDrill(const PageContext& ctx, long code)
{
    long long k = 0, c = 0;
    if (!RemainderDividendLevel(static_cast<int>(code - 7597500), k, c)) return QString();
    QString page;
    for (long i = 1; i <= ctx.problemCount; ++i) {
        const long long a = ctx.rnd.draw(k, c);
        const long long b = ctx.rnd.draw(a - 2, 2); // 2 to a - 1
        page += NumberTheoryLine(ctx, i, QString::number(a) + QStringLiteral("除以") + QString::number(b) + QStringLiteral("的余数= "),
                                 numbers::ModText(static_cast<long>(a), static_cast<long>(b)));
    }
    return page + page::kFinishSubmit + page::kBreak2;
}
