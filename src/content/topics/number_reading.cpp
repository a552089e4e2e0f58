#include "topics/topics.h"

#include "window/page_context.h"
#include "base/page_grammar.h"
#include "topics/number_to_chinese.h"
#include "topics/number_levels.h"
#include "topics/topic_page_parts.h"

// Numbers in digits, to be read in Chinese numerals.
QString NumberReadingPage(const PageContext& ctx, long code)
{
    NumberLevel level;
    if (!NumberLevelOf(code, 9682101, level)) return QString();
    QString page;
    for (long i = 1; i <= ctx.problemCount; ++i) {
        const long long number = DrawLevelNumber(ctx, level);
        // The number as Str writes it, with its leading blank.
        QString text = QLatin1Char(' ') + QString::number(number);
        const QString reading = NumberToChinese(ctx, text);
        page += page::ProblemOpening(i) + QString::number(number) + QStringLiteral(" = ")
              + topicpage::Field(ctx, QStringLiteral("answer"), i, reading, level.width) + page::kBreak2;
    }
    return page + topicpage::PageEnd();
}
