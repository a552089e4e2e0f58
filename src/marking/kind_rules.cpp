#include "window/marking_window.h"
#include "marking/marking_rules.h"
#include "pages/gcd_pages.h"
#include "pages/geometry_text_pages.h"
#include "pages/puzzle_texts.h"

namespace marking {

// A puzzle page with answer fields is marked by them; one without shows its answer.
static void markOrShowAnswer(Context& c, QString (*answerOf)(long code))
{
    if (!MarkPageFields(c)) ShowPuzzleAnswer(c, answerOf(c.code));
}

bool MarkByKind(exercise::Marking rule, Context& c)
{
    using exercise::Marking;
    switch (rule) {
    case Marking::None: break;
    case Marking::FieldPerProblem: MarkFieldPerProblem(c); break;
    case Marking::PageFields: MarkPageFields(c); break;
    // The time questions' own page shows their answers, then counts its fields per problem.
    case Marking::TimeQuestionAnswers:
        ShowTimeQuestionAnswers(c);
        MarkFieldPerProblem(c);
        break;
    case Marking::TwentyFour: MarkTwentyFour(c); break;
    case Marking::MemoryAnswer: MarkMemoryAnswer(c); break;
    case Marking::SecondsToMinutes: MarkSecondsToMinutes(c); return false;
    case Marking::MinutesToHours: MarkMinutesToHours(c); return false;
    case Marking::ReverseMultiplication: MarkReverseMultiplication(c); break;
    case Marking::WordProblems: MarkWordProblems(c); break;
    case Marking::PictureComparison: MarkPictureComparison(c); break;
    case Marking::GeometryChoice: MarkChoicePage(c, ChoiceKind::Geometry); break;
    case Marking::GradeChoice: MarkChoicePage(c, ChoiceKind::Grade); break;
    case Marking::OlympiadChoice: MarkChoicePage(c, ChoiceKind::Olympiad); break;
    case Marking::WorkedExampleAnswer: ShowWorkedExampleAnswer(c); break;
    case Marking::LcmWorkedExampleAnswer: ShowLcmWorkedExampleAnswer(c); break;
    case Marking::BrainGymAnswer: ShowBrainGymAnswer(c); break;
    case Marking::TeaserAnswer: markOrShowAnswer(c, PuzzleAnswer); break;
    case Marking::GeometryTextAnswer: markOrShowAnswer(c, GeometryAnswer); break;
    case Marking::GcdWordProblemAnswer: markOrShowAnswer(c, GcdWordProblemAnswer); break;
    // Its button is never bound; should a click reach it all the same, it marks and keeps nothing.
    case Marking::Unmarked: return false;
    }
    return true;
}

} // namespace marking
