/*
 * Draws and writes the rows of number-pattern pages. The code chooses a base and a step, the rule
 * gives eight terms, and one position from 2 to 7 becomes an answer field tagged with its term.
 */
#include "pages/number_pattern_rows.h"

#include "window/page_context.h"
#include "base/page_grammar.h"

bool IsNumberPatternCode(long code)
{
    return code >= 91 && code <= 95;
}

NumberPatternRow DrawNumberPatternRow(RandomSource& rnd, long code)
{
    NumberPatternRow row;
    long a = 0, step = 1;
    if (code == 94) {
        // Code 94 counts down, so it draws a step of 2 to 5 and a base of 10 to 29; its smallest
        // term, at j = 8, is base + step.
        step = static_cast<long>(rnd.draw(4, 2));
        a = static_cast<long>(rnd.draw(20, 10));
    } else {
        a = static_cast<long>(rnd.draw(8, 2));
        if (code == 92) step = 2;
        else if (code == 93) step = static_cast<long>(rnd.draw(3, 3));
    }
    row.blank = static_cast<int>(rnd.draw(6, 2));
    for (long j = 1; j <= 8; ++j) {
        long& t = row.terms[static_cast<size_t>(j - 1)];
        // Examples: code 92 with base 5 gives 7, 9, …, 21. Code 94 with base 10 and step 3 gives
        // 34, 31, …, 13. Code 95 with base 2 gives 3, 5, 8, 12, … as 1, 3, 6, 10 are added.
        if (code == 94) t = a + step * (9 - j);
        else if (code == 95) t = a + j * (j + 1) / 2;
        else t = a + step * j;
    }
    return row;
}

QString NumberPatternRowText(const PageContext& ctx, long i, const NumberPatternRow& row)
{
    QString s = page::ProblemOpening(i);
    for (int j = 1; j <= 8; ++j) {
        const QString term = QString::number(row.terms[static_cast<size_t>(j - 1)]);
        // The blank term is not printed; its value becomes the field's tag, the expected answer.
        if (j == row.blank)
            s += page::AnswerInput(page::kOpen2, ctx.answerField.height, ctx.answerField.fontSize, page::kName2, QString::number(i), 7, term) + QLatin1Char(';');
        else
            s += term + QLatin1Char(';');
    }
    return s + page::kBreak2;
}
