#pragma once
// The time questions for grades 2 to 6 and their answers, kept in texts.timeQuestions and texts.timeQuestionAnswers.
class MainWindowState;
struct TextCaches;

// Puts the questions into f.texts.timeQuestions and the answers into f.texts.timeQuestionAnswers where they are
// still empty.
void FillTimeQuestionTexts(TextCaches& texts);
void FillTimeQuestionTexts(MainWindowState& f);
