/*
 * Builds drills for codes 751 and 761 only, each turning a count of seconds into whole minutes and
 * the seconds left over.
 */
#include "topics/topics.h"

#include "window/page_context.h"
#include "base/page_grammar.h"
#include "topics/topic_page_parts.h"

// Seconds into whole minutes and the seconds left over.
QString SecondsToMinutesPage(const PageContext& ctx, long code)
{
    if (code != 751 && code != 761) return QString();
    QString page;
    for (long i = 1; i <= ctx.problemCount; ++i) {
        // The two codes use different draw ranges. Example: s = 135 gives 135 / 60 = 2 minutes and
        // 135 % 60 = 15 seconds, and these are the two field tags.
        const long long s = code == 751 ? ctx.rnd.draw(939, 61) : ctx.rnd.draw(9939, 61);
        page += page::ProblemOpening(i) + QString::number(s) + QStringLiteral("秒=")
              + topicpage::Field(ctx, QStringLiteral("answerleft"), i, QString::number(s / 60)) + QStringLiteral("分")
              + topicpage::Field(ctx, QStringLiteral("answerright"), i, QString::number(s % 60)) + QStringLiteral("秒")
              + page::kBreak2;
    }
    return page + topicpage::PageEnd();
}
