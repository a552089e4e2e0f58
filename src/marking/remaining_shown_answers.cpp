#include "common/main_window_state.h"
#include "common/number_helpers.h"
#include "marking/marking_rules.h"
#include "pages/kind_codes.h"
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
    showAnswer(c, RecordAnswer(c.f.texts.lcmWorkedExamples, EntryOfKey(c.K, codes::kLcmWorkedExamples, 1000)));
}

void ShowPuzzleAnswer(Context& c)
{
    const PuzzleRef p = PuzzleOfKey(c.K);
    switch (p.kind) {
    case PuzzleRef::Teaser: showAnswer(c, PuzzleAnswer(p.code)); break;
    case PuzzleRef::GeometryText: showAnswer(c, GeometryAnswer(p.code)); break;
    case PuzzleRef::GcdWordProblem: showAnswer(c, GcdWordProblemAnswer(p.code)); break;
    case PuzzleRef::StandardTest: showAnswer(c, PuzzleIntroAnswer(p.code)); break;
    case PuzzleRef::None: break;
    }
}

} // namespace marking
