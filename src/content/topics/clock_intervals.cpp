/*
 * Builds the clock-interval pages. Each problem draws a start time and an end time, shows them,
 * and puts the minutes between them in the field's tag.
 */
#include "topics/topics.h"

#include "window/page_context.h"
#include "base/page_grammar.h"
#include "topics/topic_page_parts.h"

// Clock intervals: the minutes from a start time to an end time, the hardest grade
// across midnight.
QString ClockIntervalsPage(const PageContext& ctx, long code)
{
    if (code != 7797701 && code != 7797702 && code != 7797703) return QString();
    QString page;
    for (long i = 1; i <= ctx.problemCount; ++i) {
        long long E = 0, Em = 0, S = 0, Sm = 0, minutes = 0;
        if (code == 7797701) {
            E = ctx.rnd.draw(18, 5);
            Em = ctx.rnd.draw(30, 29);
            S = ctx.rnd.draw(E - 2, 1);
            Sm = ctx.rnd.draw(Em - 2, 1);
            minutes = 60 * (E - S) + Em - Sm;
        } else if (code == 7797702) {
            E = ctx.rnd.draw(18, 5);
            Em = ctx.rnd.draw(30, 1);
            S = ctx.rnd.draw(E - 2, 1);
            Sm = ctx.rnd.draw(55 - Em, Em + 2);
            // Em - Sm can be negative, which takes back part of an hour: 9:50 to 11:20 is 60 × 2 +
            // 20 - 50 = 90.
            minutes = 60 * (E - S) + Em - Sm;
        } else {
            E = ctx.rnd.draw(11, 1);
            Em = ctx.rnd.draw(30, 1);
            S = ctx.rnd.draw(11, 12);
            Sm = ctx.rnd.draw(55 - Em, Em + 2);
            // The end falls on the next day, so 24 is added to its hour: 20:40 to 7:15 is 60 × 11
            // + 15 - 40 = 635.
            minutes = 60 * (E + 24 - S) + Em - Sm;
        }
        // Only the hardest grade tells the child that the end time is on the next day.
        const QString to = code == 7797703 ? QStringLiteral("分 到 第二天") : QStringLiteral("分 到 ");
        page += page::ProblemOpening(i) + QString::number(S) + QStringLiteral("点") + QString::number(Sm) + to
              + QString::number(E) + QStringLiteral("点") + QString::number(Em) + QStringLiteral("分 的时间间隔 = ")
              + topicpage::Field(ctx, QStringLiteral("answer"), i, QString::number(minutes)) + QStringLiteral("分钟") + page::kBreak2;
    }
    return page + topicpage::PageEnd();
}
