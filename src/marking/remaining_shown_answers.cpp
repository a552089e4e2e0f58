#include "common/main_window_state.h"
#include "common/number_helpers.h"
#include "marking/marking_rules.h"
#include "pages/gcd_pages.h"
#include "pages/geometry_text_pages.h"
#include "pages/puzzle_texts.h"
#include "pages/time_question_texts.h"

namespace marking {

namespace {

// Nothing is shown for a page whose answer the program does not hold.
void showAnswer(Context& c, const QString& answer)
{
    if (!answer.isEmpty()) ShowAnswerNote(c, answer);
}

long keyNumber(const QString& K) { return static_cast<long>(numbers::Val(K.mid(1))); }

} // namespace

// The answers of the five time questions, with the word mended as the page shows it.
void ShowTimeQuestionAnswers(Context& c)
{
    FillTimeQuestionTexts(c.f);
    QString answers = c.f.texts.timeQuestionAnswers;
    answers.replace(QStringLiteral("年纪"), QStringLiteral("年级"));
    showAnswer(c, answers);
}

// Child "q8005" + NNN shows the solution of entry NNN - 1, the part after "答案=".
void ShowLcmWorkedExampleAnswer(Context& c)
{
    showAnswer(c, RecordAnswer(c.f.texts.lcmWorkedExamples, keyNumber(c.K) - 8005001.0));
}

// Teasers "q511" to "q578" are codes 11 to 78, the geometry texts "q5801" to "q5808"
// codes 801 to 808; "q7005" and "q7006" are the two word problems of 求最大公约数;
// "q52" is 标准智力测试题.
void ShowPuzzleAnswer(Context& c)
{
    const long n = keyNumber(c.K);
    if (n >= 511 && n <= 578) showAnswer(c, PuzzleAnswer(n - 500));
    else if (n >= 5801 && n <= 5808) showAnswer(c, GeometryAnswer(n - 5000));
    else if (n == 7005 || n == 7006) showAnswer(c, GcdWordProblemAnswer(n));
    else if (n == 52) showAnswer(c, PuzzleIntroAnswer(2));
}

} // namespace marking
