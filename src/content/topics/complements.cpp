/*
 * Builds the complement pages. Each problem subtracts a drawn number from 100, 1000 or 10000, and
 * the difference becomes the tag. 7787701 opens the lesson in its pane and returns no page text.
 */
#include "topics/topics.h"

#include "window/page_context.h"
#include "base/page_grammar.h"
#include "topics/topic_page_parts.h"

// Complements to 100, 1000 and 10000, and their lesson.
QString ComplementsPage(const PageContext& ctx, long code)
{
    if (code == 7787701) {
        topicpage::LessonPaneOpen(ctx, QStringLiteral("/zimu/补数.htm"));
        return QString();
    }
    // Any code outside 7787701..7787704 gives an empty page.
    long long base = 0;
    if (code == 7787702) base = 100;
    else if (code == 7787703) base = 1000;
    else if (code == 7787704) base = 10000;
    else return QString();
    QString page;
    for (long i = 1; i <= ctx.problemCount; ++i) {
        const long long x = ctx.rnd.draw(base - 5, 3);
        page += page::ProblemOpening(i) + QString::number(base) + QStringLiteral(" - ") + QString::number(x) + QStringLiteral(" = ")
              + topicpage::Field(ctx, QStringLiteral("answer"), i, QString::number(base - x)) + page::kBreak2;
    }
    return page + topicpage::PageEnd();
}
