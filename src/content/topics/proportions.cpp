/*
 * Builds the proportions topic. One code opens the ratio lesson in the second pane, and three
 * codes each give ten problems A:B = C:D with one right-hand term to fill in; any other code gives
 * an empty page. Each problem scales a fixed pair p:q by two different multipliers m1 and m2, so
 * both sides reduce to the same ratio.
 */
#include "topics/topics.h"

#include "window/page_context.h"
#include "base/page_grammar.h"
#include "topics/topic_page_parts.h"

#include <array>
#include <utility>

namespace {

// Every pair p < q from 2, 3, 5, 7, 9; problem i uses pair i - 1.
constexpr std::array<std::pair<long long, long long>, 10> kRatioPairs{{
    {2, 3}, {2, 5}, {2, 7}, {2, 9}, {3, 5}, {3, 7}, {3, 9}, {5, 7}, {5, 9}, {7, 9},
}};

QString n(long long v) { return QString::number(v); }

} // namespace

// Proportions A:B = C:D with one right-hand term to find, and the lesson on ratios.
QString ProportionsPage(const PageContext& ctx, long code)
{
    if (code == 9872501) {
        topicpage::LessonPaneOpen(ctx, QStringLiteral("/zimu/bili.htm"));
        return QString();
    }
    // Codes 9872502 to 9872504 are three levels, and each draws its multipliers from its own
    // ranges.
    if (code < 9872502 || code > 9872504) return QString();
    QString page;
    for (long i = 1; i <= 10; ++i) {
        long long m1 = 0, m2 = 0;
        // Redraws until the multipliers differ, so the two sides are never identical. Level
        // 9872503 also rejects m2 = 2·m1, and 9872504 rejects either multiplier being twice the
        // other.
        for (;;) {
            if (code == 9872502) {
                m1 = ctx.rnd.draw(4, 1);
                m2 = ctx.rnd.draw(4, 2);
                if (m1 != m2) break;
            } else if (code == 9872503) {
                m1 = ctx.rnd.draw(6, 1);
                m2 = ctx.rnd.draw(5, 3);
                if (m1 != m2 && m2 != 2 * m1) break;
            } else {
                m1 = ctx.rnd.draw(7, 1);
                m2 = ctx.rnd.draw(6, 4);
                if (m1 != m2 && m1 != 2 * m2 && m2 != 2 * m1) break;
            }
        }
        const auto [p, q] = kRatioPairs[static_cast<size_t>(i - 1)];
        // Example: pair 2:3 with m1 = 2 and m2 = 3 gives 4:6 = 6:9.
        const long long A = m1 * p, B = m1 * q, C = m2 * p, D = m2 * q;
        page += page::ProblemOpening(i) + n(A) + QLatin1Char(':') + n(B);
        // Problems 1 to 5 leave C blank and problems 6 to 10 leave D blank; the missing term is
        // passed as the field's tag.
        if (i <= 5)
            page += QStringLiteral(" = ") + topicpage::Field(ctx, QStringLiteral("answer"), i, n(C)) + QStringLiteral(" : ") + n(D);
        else
            page += QStringLiteral(" = ") + n(C) + QStringLiteral(" :") + topicpage::Field(ctx, QStringLiteral("answer"), i, n(D));
        page += page::kBreak2;
    }
    return page + topicpage::PageEnd();
}
