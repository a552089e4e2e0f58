/*
 * Builds a number-pattern page from one freshly drawn row per problem, numbered from 1, followed
 * by the finish button. Codes outside 91 to 95 give an empty string.
 */
#include "pages/number_pattern_rows.h"

#include "window/page_context.h"
#include "base/page_grammar.h"

QString NumberPatternExplanation() { return QStringLiteral("规律运算说明：请看数学讲座，对这种形式的题有专门的讲解！"); }

QString NumberPatternPage(const PageContext& f, long code)
{
    if (!IsNumberPatternCode(code)) return QString();
    QString page;
    for (long i = 1; i <= f.problemCount; ++i) page += NumberPatternRowText(f, i, DrawNumberPatternRow(f.rnd, code));
    return page + page::kFinishSubmit + page::kBreak2;
}
