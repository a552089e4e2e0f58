#pragma once
// What a page's words say about the form of the answers they speak of: "（填小数）",
// "把下面的分数化成小数。", "分数答案填最简分数", "保留2位小数", "（都填最简分数）".
// Reading only; which fields a text speaks of is decided where the page is read.
#include "base/answer_forms.h"

#include <QString>

namespace marking {

struct FormWords {
    answer::Forms asked;           // the forms asked; none where the words name no form
    QString askedName;             // the form as the page names it: 小数, 分数, 假分数, 带分数, 整数
    bool simplestFraction = false; // "最简分数": a fraction must be in lowest terms
    int decimalPlaces = -1;        // "保留N位小数": a decimal of at most N places, no other form
    bool wholeAsWhole = false;     // "是整数的只写整数": 6, not 6.0
    bool noTrailingZeros = false;  // "末尾不写0": 0.4, not 0.40
    bool forAll = false;           // "都填…": for every field of its sentence

    // Words nearer the field added to these: a form they ask replaces one asked further away.
    void add(const FormWords& nearer);
};

FormWords ReadFormWords(const QString& text);

// The sentences of text that speak of the answers ("分数答案填最简分数"): the words a page
// says for all its fields.
QString AnswerSentences(const QString& text);

} // namespace marking
