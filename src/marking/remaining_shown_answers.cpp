#include "window/marking_window.h"
#include "base/number_helpers.h"
#include "marking/marking_rules.h"
#include "pages/lcm_worked_examples.h"
#include "pages/time_question_texts.h"

namespace marking {

namespace {

// Nothing is shown for a page whose answer the program does not hold.
void showAnswer(Context& c, const QString& answer)
{
    if (!answer.isEmpty()) ShowAnswerNote(c, answer);
}


} // namespace

// The answers of the five time questions, with the word mended as the page shows it.
void ShowTimeQuestionAnswers(Context& c)
{
    FillTimeQuestionTexts(c.f.texts);
    QString answers = c.f.texts.timeQuestionAnswers;
    answers.replace(QStringLiteral("年纪"), QStringLiteral("年级"));
    showAnswer(c, answers);
}

// A worked example of the least common multiple shows the solution of the entry its page
// shows, the part after "答案=".
void ShowLcmWorkedExampleAnswer(Context& c)
{
    showAnswer(c, RecordAnswer(c.f.texts.lcmWorkedExamples, static_cast<double>(LcmWorkedExampleIndex(c.code))));
}

void ShowPuzzleAnswer(Context& c, const QString& answer) { showAnswer(c, answer); }

} // namespace marking
