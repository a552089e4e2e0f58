#include "topics/topics.h"

#include "window/page_context.h"
#include "base/page_grammar.h"
#include "base/number_helpers.h"
#include "topics/mean_text.h"
#include "topics/topic_page_parts.h"

// Without the zeros a child would not write: 15.00 is 15, 15.50 is 15.5, and a
// whole 30 keeps its zero.
QString MeanText(long long sum, int count)
{
    QString s = QString::number(numbers::RoundHalfUp(static_cast<double>(sum) / count, 2), 'f', 2);
    if (s.endsWith(QStringLiteral("00"))) s.chop(3);
    if (s.endsWith(QLatin1Char('0')) && s.contains(QLatin1Char('.'))) s.chop(1);
    return s;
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
