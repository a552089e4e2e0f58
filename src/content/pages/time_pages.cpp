/*
 * Builds two pages of the time tab. Codes 71 to 76 give conversion drills, each line drawn by
 * conversionLine with its answer tag computed from the drawn numbers. The other page is the fixed
 * time-questions page, taken from the text cache. Both end with a finish button.
 */
#include "pages/time_pages.h"

#include "window/page_context.h"
#include "window/page_state.h"
#include "window/page_context.h"
#include "base/page_grammar.h"
#include "pages/time_question_texts.h"

namespace {

QString field(const PageContext& f, const QString& name, long i, long long tag)
{
    // The name part starts with the end of the style attribute before name=, so the field is named
    // answer, answerleft or answerright. It has width 7 and its tag is the expected value.
    return page::AnswerInput(page::kOpen2, f.answerField.height, f.answerField.fontSize, QStringLiteral("pt'  name=") + name,
                             QString::number(i), 7, QString::number(tag));
}

QString N(long long v) { return QString::number(v); }

QString conversionLine(const PageContext& f, long code, long i)
{
    const QString open = page::ProblemOpening(i);
    if (code == 71 || code == 72) {
        // Code 71 draws 2 to 9 hours and code 72 draws 11 to 108, with minutes from 1 to 59.
        // Example: 3小时25分 expects 205.
        const long long h = code == 71 ? f.rnd.draw(8, 2) : f.rnd.draw(98, 11);
        const long long m = f.rnd.draw(59, 1);
        return open + N(h) + QStringLiteral("小时") + N(m) + QStringLiteral("分=")
             + field(f, QStringLiteral("answer"), i, 60 * h + m) + QStringLiteral("分");
    }
    if (code == 73 || code == 74) {
        // Example: 1小时2分3秒 expects (60 + 2) × 60 + 3 = 3723.
        const long long h = code == 73 ? f.rnd.draw(8, 1) : f.rnd.draw(98, 11);
        const long long m = f.rnd.draw(59, 1);
        const long long s = f.rnd.draw(59, 1);
        return open + N(h) + QStringLiteral("小时") + N(m) + QStringLiteral("分") + N(s) + QStringLiteral("秒=")
             + field(f, QStringLiteral("answer"), i, (60 * h + m) * 60 + s) + QStringLiteral("秒");
    }
    // Codes 75 and 76 convert minutes to hours and minutes using two fields: 125 minutes expects 2
    // and 5. Draws start at 61, so the hours answer is at least 1.
    const long long m = code == 75 ? f.rnd.draw(939, 61) : f.rnd.draw(9939, 61);
    return open + N(m) + QStringLiteral("分=") + field(f, QStringLiteral("answerleft"), i, m / 60) + QStringLiteral("小时")
         + field(f, QStringLiteral("answerright"), i, m % 60) + QStringLiteral("分");
}

} // namespace

QString TimeConversionPage(const PageContext& f, long code)
{
    if (code < 71 || code > 76) return QString();
    QString page;
    for (long i = 1; i <= f.problemCount; ++i) page += conversionLine(f, code, i) + page::kBreak2;
    return page + page::kFinishSubmit + page::kBreak2;
}

QString TimeQuestionsPage(TextCaches& texts)
{
    FillTimeQuestionTexts(texts);
    QString text = texts.timeQuestions;
    // Only this copy is mended, so the cached text keeps 年纪. CRLF line ends become double breaks.
    text.replace(QStringLiteral("年纪"), QStringLiteral("年级"));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("<br><br>"));
    return text + page::kFinishShow + page::kBreak2;
}
