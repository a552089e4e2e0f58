#pragma once
// The one comparison of a typed answer with the page's answer that every kind of marking
// uses: a right answer is right however a child writes it, unless its form is the exercise.
// An answer is a number in an accepted form, never the calculation that gives it.
#include "base/answer_forms.h"
#include "marking/form_words.h"

#include <QString>
#include <QStringList>

namespace dom {
class Node;
}

namespace marking {

// What the kind and the page say about the form of an answer.
struct AnswerRule {
    answer::Forms forms;   // the forms the kind accepts; none named: answer::kAsTheAnswer
    FormWords said;        // what the page's words ask of this answer; they come before the kind's forms
    QStringList units;     // words a number may carry: printed after the field or asked for
    QStringList unknowns;  // letters of an equation: "x=6" answers 6
};

// WrongForm: the right value in a form that the page or the kind does not take.
enum class Verdict { Right, Wrong, NotSimplest, WrongForm };

// Every blank out (one between two digits stays, so "1 1/2" is not 11/2), full-width
// letters, digits and signs to ASCII, the page's × ÷ and Chinese ：／．【】 to their ASCII twins.
QString NormaliseAnswer(const QString& text);

// Equal numbers (integer, decimal, fraction, mixed number "a又b/c", percent) by exact value,
// in a form the rule accepts: the forms the page's words ask for; where they ask none, the
// kind's; where the kind names none (or answer::kAsTheAnswer), those of the expected answer:
// a whole number takes whole numbers and decimals (8.0), never a fraction (16/2); a decimal
// takes decimals and a percent, and fractions in lowest terms only where the page asks for
// fractions in lowest terms; a fraction takes every equal number. A typed division (12÷2)
// is no number. Clock times compare as times (02:50 is 2:50), unit words through their other
// names (分钟 is 分, km is 千米), a number read out in words takes 两 for 二 before 百千万亿;
// any other text after normalising. A full stop typed after the answer is no part of it.
// An empty answer is wrong.
Verdict CompareAnswer(const QString& expected, const QString& typed, const AnswerRule& rule = {});
inline bool AnswerIsRight(const QString& expected, const QString& typed, const AnswerRule& rule = {})
{
    return CompareAnswer(expected, typed, rule) == Verdict::Right;
}

// The verdict on a field of a page whose kind names `forms`; its rule is read from the page
// only when the texts differ, so a page typed as stored costs no more than before.
Verdict JudgeField(const dom::Node* field, const QString& expected, const QString& typed, answer::Forms forms = {});

// The mark behind a wrong answer: "(×，正确答案：E)", "(×，要化成最简分数：E)" where the
// child typed a fraction of the right value that is not in lowest terms (or typed is not
// given), and where the value is right in a form not taken, the form asked: "(×，要填小数：E)",
// "(×，要保留2位小数：E)", "(×，小数末尾不写0：E)".
QString WrongMark(Verdict verdict, const QString& expected, const QString& typed = QString(), const AnswerRule& rule = {});
// The same behind a field, the form asked read from the page around it.
QString WrongMarkOfField(const dom::Node* field, Verdict verdict, const QString& expected, const QString& typed, answer::Forms forms = {});

// The rule of a field, read from the page around it. The page's words bind every field
// they speak of: the sentences of the page about its answers before its first field (all
// fields), its section's instruction (the text since the last heading), the question before
// the field and the words right after it (this field), and words with 都 later in its
// sentence (every field of the sentence); the nearer words come first. The word printed
// right after the field is a unit it may carry.
AnswerRule RuleOfField(const dom::Node* field);

} // namespace marking
