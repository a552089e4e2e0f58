/*
 * Builds drills on durations in hours and minutes for five codes: adding, subtracting, multiplying
 * by a whole number, dividing by a whole number, and dividing one duration by another. Each page
 * starts with the example word problem from header. It then adds one line per question, written
 * with duration for the given values and twoFields for an hours-and-minutes answer.
 */
#include "topics/topics.h"

#include "window/page_context.h"
#include "base/page_grammar.h"
#include "topics/topic_page_parts.h"

namespace {

// Returns the example text for the code. Any code other than the first four gets the
// duration-by-duration example, and the caller only passes 7234705 there.
QString header(long code)
{
    switch (code) {
    case 7234701:
        return QStringLiteral("时间和时间之间只有加减法运算，没有乘法运算。加法运算的应用题如：小明周末上午做了1小时27分钟作业，下午做了1小时48分钟作业，问小明周末做了多长时间作业？<br><br>");
    case 7234702:
        return QStringLiteral("时间和时间之间只有加减法运算，没有乘法运算。减法运算的应用题如：小明做了3小时27分钟作业，语文做了1小时48分钟，问数学做了多长时间？<br><br>");
    case 7234703:
        return QStringLiteral("乘法运算的应用题如：机床加工一个零件需要1小时27分钟，问加工5个这样的零件需要多长时间？<br><br>");
    case 7234704:
        return QStringLiteral("除法运算的应用题如：机床今天运转了9小时12分，一共加工了三个零件，问平均每个零件花费多长时间？<br><br>");
    default:
        return QStringLiteral("除法运算的应用题还有如：机床A加工一个零件需要3小时30分钟，机床B加工一个零件需要1小时10分钟，问机床B的工作效率是机床A的几倍？<br><br>");
    }
}

QString duration(long long h, long long m)
{
    return QString::number(h) + QStringLiteral("小时") + QString::number(m) + QStringLiteral("分");
}

QString twoFields(const PageContext& ctx, long i, long long h, long long m)
{
    return topicpage::Field(ctx, QStringLiteral("answerleft"), i, QString::number(h)) + QStringLiteral("小时")
         + topicpage::Field(ctx, QStringLiteral("answerright"), i, QString::number(m)) + QStringLiteral("分");
}

} // namespace

// Sums, differences, multiples and quotients of durations in hours and minutes.
QString TimeArithmeticPage(const PageContext& ctx, long code)
{
    if (code < 7234701 || code > 7234705) return QString();
    QString page = header(code);
    for (long i = 1; i <= ctx.problemCount; ++i) {
        QString line;
        if (code <= 7234702) {
            const long long h1 = ctx.rnd.draw(15, 1), m1 = ctx.rnd.draw(59, 1);
            const long long h2 = ctx.rnd.draw(15, 1), m2 = ctx.rnd.draw(59, 1);
            long long H = h1 + h2, M = m1 + m2;
            // Carries a minute sum over 59 into the hours, so M stays between 0 and 59. Example:
            // 27 + 48 = 75 minutes becomes one more hour and 15 minutes.
            if (M > 59) {
                H += 1;
                M -= 60;
            }
            // Subtraction reuses the same sum: it shows H:M minus the second duration and asks for
            // the first, so the difference is never negative.
            if (code == 7234701)
                line = duration(h1, m1) + QStringLiteral(" + ") + duration(h2, m2) + QStringLiteral(" = ") + twoFields(ctx, i, H, M);
            else
                line = duration(H, M) + QStringLiteral(" - ") + duration(h2, m2) + QStringLiteral(" = ") + twoFields(ctx, i, h1, m1);
        } else {
            long long h = 0, m = 0, n = 0;
            // For the two division codes, redraws until m × n is not a whole number of hours, so
            // the dividend always has minutes left over.
            for (;;) {
                h = code == 7234705 ? ctx.rnd.draw(9, 1) : ctx.rnd.draw(15, 1);
                m = ctx.rnd.draw(59, 1);
                n = code == 7234703 ? ctx.rnd.draw(15, 1) : ctx.rnd.draw(15, 2);
                // The quotient pages never show a product of whole hours.
                if (code == 7234703 || (m * n) % 60 != 0) break;
            }
            // The product of h:m and n, with whole hours carried out of the minutes. Example: 1:27
            // × 5 gives 435 minutes, so H = 5 + 7 = 12 and M = 15. The division pages show this
            // product and ask back for h:m or for n.
            const long long H = h * n + (m * n) / 60, M = (m * n) % 60;
            if (code == 7234703)
                line = duration(h, m) + QStringLiteral(" × ") + QString::number(n) + QStringLiteral(" = ") + twoFields(ctx, i, H, M);
            else if (code == 7234704)
                line = duration(H, M) + QStringLiteral(" ÷ ") + QString::number(n) + QStringLiteral(" = ") + twoFields(ctx, i, h, m);
            else
                line = duration(H, M) + QStringLiteral(" ÷ ") + duration(h, m) + QStringLiteral(" = ")
                     + topicpage::Field(ctx, QStringLiteral("answer"), i, QString::number(n)) + QStringLiteral("倍");
        }
        page += page::ProblemOpening(i) + line + page::kBreak2;
    }
    return page + topicpage::PageEnd();
}
