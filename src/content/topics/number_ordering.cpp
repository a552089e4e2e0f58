#include "topics/topics.h"

#include "window/page_context.h"
#include "base/page_grammar.h"
#include "topics/topic_page_parts.h"

#include <algorithm>
#include <array>
#include <functional>

namespace {

using Six = std::array<long long, 6>;

// Thousandths as a decimal below 1: 120 is 0.12, 5 is 0.005.
QString thousandths(long long a)
{
    QString s = QStringLiteral("0.") + QString::number(a).rightJustified(3, QLatin1Char('0'));
    while (s.endsWith(QLatin1Char('0'))) s.chop(1);
    return s;
}

bool allDifferent(Six v)
{
    std::sort(v.begin(), v.end());
    return std::adjacent_find(v.begin(), v.end()) == v.end();
}

QString joined(const Six& v, const std::function<QString(long long)>& text)
{
    QStringList parts;
    for (long long x : v) parts << text(x);
    return parts.join(QLatin1Char(','));
}

} // namespace

// Six different numbers to write from the largest to the smallest: whole numbers,
// decimals below 1 or unit fractions; and the lesson on how a computer sorts.
QString NumberOrderingPage(const PageContext& ctx, long code)
{
    if (code == 9125301) {
        topicpage::LessonPaneOpen(ctx, QStringLiteral("\\zimu\\paixu.htm"));
        return QString();
    }
    if (code < 9125302 || code > 9125304) return QString();
    std::function<QString(long long)> text;
    if (code == 9125302) text = [](long long a) { return QString::number(a); };
    else if (code == 9125303) text = thousandths;
    else text = [](long long d) { return QStringLiteral("1/") + QString::number(d); };
    const int width = code == 9125302 ? 30 : 37;

    QString page = QStringLiteral("请按照从大到小的顺序排列下面的数字！用“,”号间隔数字！这类题目可以锻炼你的观察力和注意力！<br><br>");
    for (long i = 1; i <= ctx.problemCount; ++i) {
        Six v{};
        do {
            for (size_t k = 0; k < v.size(); ++k) {
                if (code != 9125304) v[k] = ctx.rnd.draw(195, 3);
                else v[k] = k < 2 ? ctx.rnd.draw(50, 3) : ctx.rnd.draw(45, 3);
            }
        } while (!allDifferent(v));
        Six sorted = v;
        // A unit fraction is the larger the smaller its denominator.
        if (code == 9125304) std::sort(sorted.begin(), sorted.end());
        else std::sort(sorted.begin(), sorted.end(), std::greater<>());
        page += page::ProblemOpening(i) + joined(v, text) + QStringLiteral(" -->> ")
              + topicpage::Field(ctx, QStringLiteral("answer"), i, joined(sorted, text), width) + page::kBreak2;
    }
    return page + topicpage::PageEnd();
}
