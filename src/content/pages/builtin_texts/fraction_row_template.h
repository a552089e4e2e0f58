#pragma once
// The design-time text of texts.fractionRowTemplate: the HTML of one fraction row, a two-row table whose
// placeholders (第几题：, a1, 运算符, a3, 答案up, fenshupl, a2, a4, 答案down, answerup,
// answerdown) the fraction pages replace.
#include <QString>

struct TextCaches;

QString FractionRowSource();

// Puts the row into texts.fractionRowTemplate while it is still empty.
void FillFractionRowTemplate(TextCaches& texts);
