#include "topics/topics.h"

#include "window/page_context.h"
#include "base/page_grammar.h"
#include "topics/number_to_chinese.h"
#include "topics/number_levels.h"
#include "topics/topic_page_parts.h"

// Numbers read in Chinese numerals, to be written in digits.
QString NumberWritingPage(const PageContext& ctx, long code)
{
    NumberLevel level;
    if (!NumberLevelOf(code, 9682201, level)) return QString();
    QString page;
    for (long i = 1; i <= ctx.problemCount; ++i) {
        const long long number = DrawLevelNumber(ctx, level);
        // The number as Str writes it, with its leading blank.
        QString text = QLatin1Char(' ') + QString::number(number);
        const QString reading = NumberToChinese(ctx, text);
        page += page::ProblemOpening(i) + reading + QStringLiteral(" = ")
              + topicpage::Field(ctx, QStringLiteral("answer"), i, QString::number(number), level.width) + page::kBreak2;
    }
    return page + topicpage::PageEnd();
}
