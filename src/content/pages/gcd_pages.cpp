/*
 * Builds the greatest-common-divisor pages: the lesson, cached in texts; drills of random number
 * pairs; and two fixed word problems, whose worked answers are returned separately.
 */
#include "pages/gcd_pages.h"

#include "window/page_context.h"
#include "window/page_state.h"
#include "window/page_context.h"
#include "pages/arithmetic_routines.h"
#include "pages/builtin_texts/number_theory_texts.h"
#include "pages/number_theory_answer.h"

QString GcdLesson(TextCaches& texts)
{
    // Filled on first use and reused afterwards.
    if (texts.gcdLessonText.isEmpty()) texts.gcdLessonText = GcdLessonSource();
    return texts.gcdLessonText;
}

QString GcdDrill(const PageContext& f, long code)
{
    long long k = 0;
    switch (code) {
    // Each of the two numbers is drawn from 1 to k.
    case 7002: k = 50; break;
    case 7003: k = 200; break;
    case 7004: k = 1000; break;
    default: return QString();
    }
    QString page;
    for (long i = 1; i <= f.problemCount; ++i) {
        long long a = 0, b = 0, g = 1;
        do {
            a = f.rnd.draw(k, 1);
            b = f.rnd.draw(k, 1);
            g = GreatestCommonDivisor(static_cast<long>(a), static_cast<long>(b));
        } while (a == b || g == 1);
        page += NumberTheoryLine(f, i, QString::number(a) + QStringLiteral("和") + QString::number(b) + QStringLiteral("的最大公约数 = "),
                                 QString::number(g));
    }
    return page + page::kFinishSubmit + page::kBreak2;
}

QString GcdWordProblem(long code)
{
    QString problem;
    if (code == 7005)
        problem = QStringLiteral("有三根铜丝，第一根长24米，第二根长18米，第三根长30米，现在要把它们截成长短一样的小段，每段最长能是几米？一共可以截成多少段？");
    else if (code == 7006)
        problem = QStringLiteral("一块长方形场地，长60米，宽36米。要把它分成面积相同的正方形，并使面积最大，而分完后还不能有余地，正方形的边长最长应是多少米？能分成多少个这样的正方形场地？");
    else
        return QString();
    return problem + page::kFinishShowBreak + page::kBreak2;
}

QString GcdWordProblemAnswer(long code)
{
    if (code == 7005)
        return QStringLiteral("每段最长是24、18和30的最大公约数：6米。\r\n"
                              "一共可以截成：24÷6 + 18÷6 + 30÷6 = 4 + 3 + 5 = 12（段）。");
    if (code == 7006)
        return QStringLiteral("正方形的边长最长是60和36的最大公约数：12米。\r\n"
                              "能分成：(60÷12)×(36÷12) = 5×3 = 15（个）。");
    return QString();
}
