#include "topics/topics.h"

#include "window/page_context.h"
#include "base/page_grammar.h"
#include "base/number_helpers.h"
#include "topics/mean_text.h"
#include "topics/topic_page_parts.h"

// In the form the page asks for, two places: 15.00, 15.50.
QString MeanText(long long sum, int count)
{
    return QString::number(numbers::RoundHalfUp(static_cast<double>(sum) / count, 2), 'f', 2);
}

// Means of three, four or five whole numbers, and the lesson on averages.
QString AveragesPage(const PageContext& ctx, long code)
{
    if (code == 7727701) {
        topicpage::LessonPaneOpen(ctx, QStringLiteral("/zimu/平均数.htm"));
        return QString();
    }
    if (code < 7727702 || code > 7727704) return QString();
    const int k = static_cast<int>(code - 7727702) + 3;
    QString page = QStringLiteral("四舍五入，保留2位小数！<br><br>");
    for (long i = 1; i <= ctx.problemCount; ++i) {
        QStringList numbers;
        long long sum = 0;
        for (int j = 0; j < k; ++j) {
            const long long w = ctx.rnd.draw(45, 3);
            sum += w;
            numbers << QString::number(w);
        }
        page += page::ProblemOpening(i) + numbers.join(QLatin1Char(',')) + QStringLiteral("的平均数 = ")
              + topicpage::Field(ctx, QStringLiteral("answer"), i, MeanText(sum, k)) + page::kBreak2;
    }
    return page + topicpage::PageEnd();
}
