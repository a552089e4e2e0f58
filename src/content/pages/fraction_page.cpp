/*
 * Builds the page of a fraction kind from its code: a reduction hint, one template row per
 * problem, then the finish button. The string used grows by one denominator-pair key per row and
 * is passed to every later attempt, so no pair repeats.
 */
#include "pages/fraction_page.h"

#include "window/page_context.h"
#include "window/page_state.h"
#include "window/page_context.h"
#include "base/page_grammar.h"
#include "pages/builtin_texts/fraction_row_template.h"
#include "pages/fraction_kinds.h"

#include <algorithm>

QString FractionPage(const PageContext& f, TextCaches& texts, long code)
{
    const std::optional<FractionKind> kind = FractionKindOf(code);
    if (!kind) return QString();
    FillFractionRowTemplate(texts);
    const DrawFn draw = DrawFrom(f.rnd);
    // Capping the rows at FractionPairCount leaves a free pair for each row, which the retry loop
    // below depends on to finish.
    const long rows = std::min(f.problemCount, FractionPairCount(*kind));
    QString used;
    // The reduction is part of the exercise, and the marking holds the child to it.
    QString page = QStringLiteral("结果要化成最简分数<br><br>");
    for (long i = 1; i <= rows; ++i) {
        std::optional<FractionProblem> pr;
        // Retries until an attempt passes every rejection rule.
        while (!(pr = DrawFractionAttempt(*kind, draw, used))) {
        }
        used += FractionPairKey(pr->a2, pr->a4);
        page += FractionRow(texts.fractionRowTemplate, i, *pr, kind->op) + page::kBreak2;
    }
    return page + page::kFinishSubmit + page::kBreak2;
}
