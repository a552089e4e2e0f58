/*
 * Builds the pages of the least-common-multiple group. The lesson text is cached in TextCaches
 * after its first use. Each line of the three drills pairs two different drawn numbers with their
 * least common multiple.
 */
#include "pages/lcm_pages.h"

#include "window/page_context.h"
#include "window/page_state.h"
#include "window/page_context.h"
#include "pages/arithmetic_routines.h"
#include "pages/builtin_texts/number_theory_texts.h"
#include "pages/number_theory_answer.h"

QString LcmLesson(TextCaches& texts)
{
    if (texts.lcmLessonText.isEmpty()) texts.lcmLessonText = LcmLessonSource();
    return texts.lcmLessonText;
}

QString LcmDrill(const PageContext& f, long code)
{
    long long k = 0, c = 0;
    switch (code) {
    case 8002: k = 14; c = 2; break;
    case 8003: k = 50; c = 10; break;
    case 8004: k = 250; c = 60; break;
    default: return QString();
    }
    QString page;
    for (long i = 1; i <= f.problemCount; ++i) {
        long long a = 0, b = 0;
        // Equal numbers are drawn again, so no line asks for the multiple of a number with itself.
        do {
            a = f.rnd.draw(k, c);
            b = f.rnd.draw(k, c);
        } while (a == b);
        // Example: 4 and 6 give 24 / 2 = 12.
        const long long lcm = a * b / GreatestCommonDivisor(static_cast<long>(a), static_cast<long>(b));
        page += NumberTheoryLine(f, i, QString::number(a) + QStringLiteral("和") + QString::number(b) + QStringLiteral("的最小公倍数 = "),
                                 QString::number(lcm));
    }
    return page + page::kFinishSubmit + page::kBreak2;
}
