#pragma once
// The marking rules. The marking frame runs the rule the drawn page's kind names
// (exercise::Marking, run by kind_rules.cpp); a rule marks the page's fields or shows the
// answer the program holds for it, and sets the score.
#include "marking/marking_context.h"
#include "pages/exercise_kind.h"

#include <QStringList>

namespace marking {

// Runs the kind's rule on the page; false when the page stays open (no record is kept).
bool MarkByKind(exercise::Marking rule, Context& c);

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
// The choice pages differ in how their explanation is written and whether they score.
enum class ChoiceKind { Geometry, Grade, Olympiad };
void MarkChoicePage(Context& c, ChoiceKind kind);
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
// Shows the answer of a puzzle page ("" shows nothing): a teaser, a geometry text, a word
// problem of 求最大公约数 or 标准智力测试题.
void ShowPuzzleAnswer(Context& c, const QString& answer);

// The score line, and at 100 the medal, its text to store and the upload offer.
void ScoreSummary(Context& c);
// Stores the medal ScoreSummary noted, after the page's record is written.
void StoreEarnedMedal(Context& c);
// The upload question of a page of full marks, and the upload window on Yes.
void OfferUpload(Context& c);

} // namespace marking
