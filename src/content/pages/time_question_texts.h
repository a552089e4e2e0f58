#pragma once
// The time questions for grades 2 to 6 and their answers, kept in texts.timeQuestions and texts.timeQuestionAnswers.
struct TextCaches;

// Puts the questions into texts.timeQuestions and the answers into texts.timeQuestionAnswers where they are
// still empty.
void FillTimeQuestionTexts(TextCaches& texts);
