#pragma once
// The answer field shared by the number-theory drills: two blanks before "style" and
// before "name", width 7.
#include "window/page_context.h"
#include "base/page_grammar.h"

inline QString NumberTheoryLine(const PageContext& ctx, long i, const QString& question, const QString& tag)
{
    return page::ProblemOpening(i) + question
         + page::AnswerInput(page::kOpen2, ctx.answerField.height, ctx.answerField.fontSize, page::kName2, QString::number(i), 7, tag)
         + page::kBreak2;
}
