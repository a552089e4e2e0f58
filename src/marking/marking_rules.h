#pragma once
// The marking rules the frame runs by the selected node's key (one per kind).
#include "marking/marking_context.h"

#include <array>

namespace marking {

// The kinds of page the finish button marks, in the order the marking frame tries them;
// a page may be of more than one kind.
enum class MarkingKind {
    TimeQuestions,         // the time questions of the grades, and their answer page
    TwentyFour,
    MemoryGame,
    SecondsToMinutes,
    MinutesToHours,
    ReverseMultiplication, // from the multiplication rhyme
    Fractions,
    WordProblems,
    FieldPerProblem,       // topic pages and drills with one answer field per problem
    PictureComparison,
    GeometryChoice,
    GradeChoice,
    WorkedExample,
    OlympiadChoice,
    LcmWorkedExample,
    BrainGymStory,
    Puzzle,
    OtherAnswerFields,     // papers, true-or-false sheets and the remaining answer pages
};
inline constexpr std::array kMarkingKinds{
    MarkingKind::TimeQuestions, MarkingKind::TwentyFour, MarkingKind::MemoryGame, MarkingKind::SecondsToMinutes,
    MarkingKind::MinutesToHours, MarkingKind::ReverseMultiplication, MarkingKind::Fractions, MarkingKind::WordProblems,
    MarkingKind::FieldPerProblem, MarkingKind::PictureComparison, MarkingKind::GeometryChoice, MarkingKind::GradeChoice,
    MarkingKind::WorkedExample, MarkingKind::OlympiadChoice, MarkingKind::LcmWorkedExample, MarkingKind::BrainGymStory,
    MarkingKind::Puzzle, MarkingKind::OtherAnswerFields};

// Whether the page of key K under parent key P is of the kind.
bool IsOfKind(MarkingKind kind, const QString& K, const QString& P);
// Entries under these parents are question pages (radios R1 to R4 or one field "answer"):
// 奥数题详解 and each kind of 小学高年级数学应用题归类讲解.
bool IsQuestionPageParent(const QString& P);
// Parents whose children are choice pages: 几何题, the grade papers' choices, the question pages.
bool IsChoicePageParent(const QString& P);
// Keys with rules of their own inside a kind.
bool IsTimeQuestionsKey(const QString& K);  // the time questions' answer page
bool IsTwentyFourPageKey(const QString& K); // the puzzle itself, not its lecture pages
bool IsStandardTestKey(const QString& K);   // 标准智力测试题
bool IsLevelGameKey(const QString& K);      // the level game's root and games
bool IsLevelGameEntryKey(const QString& K); // one of its four games
// The puzzle whose answer a key's page shows: a teaser ("q511" … "q578"), a geometry text
// ("q5801" … "q5808"), a word problem of 求最大公约数 ("q7005", "q7006") or 标准智力测试题 ("q52").
struct PuzzleRef {
    enum Kind { None, Teaser, GeometryText, GcdWordProblem, StandardTest } kind = None;
    long code = 0;
};
PuzzleRef PuzzleOfKey(const QString& K);
// The entry, counted from 0, that a child the program added below group `group` names: its key is
// the group's and a number from 1 with as many digits as `childNumbers` has zeros.
double EntryOfKey(const QString& K, long group, double childNumbers);

// One field per problem: "answer" i (the visible "Qanswer" i on inequality pages).
void MarkFieldPerProblem(Context& c);
// Ten word problems; a tag is the answer, "|", the explanation.
void MarkWordProblems(Context& c);
// The single field "bj"; no points.
void MarkPictureComparison(Context& c);

// Rules of other kinds, filled by their own pages.
void MarkMemoryAnswer(Context& c);
void MarkSecondsToMinutes(Context& c);
void MarkMinutesToHours(Context& c);
void MarkReverseMultiplication(Context& c);
void MarkChoicePage(Context& c, MarkingKind kind);
void ShowWorkedExampleAnswer(Context& c);
void ShowBrainGymAnswer(Context& c);

// Pages of the kinds without a rule of their own: marks the answer fields the page
// holds ("answer" i, "answerleft"/"answerright" i, "answerup"/"answerdown" i) and runs
// the score summary; false, with nothing written, for a page without such fields.
bool MarkPageFields(Context& c);
// The 24-point page: any expression of the four cards that makes 24; no points.
void MarkTwentyFour(Context& c);
// Answers the program holds for its show-answer pages.
// The part of record `index` after its "答案="; "" when there is none.
QString RecordAnswer(const QStringList& records, double index);
// "<h2>" answer "</h2><br>思考用时" N "秒！" behind the finish button (blanks and CR LF kept visible).
void ShowAnswerNote(Context& c, QString answer);
void ShowTimeQuestionAnswers(Context& c);
void ShowLcmWorkedExampleAnswer(Context& c);
void ShowPuzzleAnswer(Context& c);

// The score line, and at 100 the medal, its stored text and the upload offer.
void ScoreSummary(Context& c);
// The upload question of a page of full marks, and the upload window on Yes.
void OfferUpload(Context& c);

} // namespace marking
