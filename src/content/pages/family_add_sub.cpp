/*
 * Builds an addition or subtraction page. The kind comes from the family and code, and the problem
 * count is capped by the kind's distinct pairs. Pairs already placed are redrawn, and each line is
 * written in the chosen layout, or always plain for decimals. The count and layout are left in
 * scratch for marking. The overload without a draw function draws from the context's random
 * source.
 */
#include "window/page_context.h"
#include "base/page_grammar.h"
#include "pages/add_sub_kinds.h"
#include "pages/add_sub_lines.h"
#include "pages/arithmetic_routines.h"
#include "pages/four_op_pages.h"

#include <algorithm>

namespace {
// Room for one line of any layout, so the page grows without copying.
constexpr long kLineCapacity = 240;
} // namespace

QString AddSubPage(const PageContext& f, FourOpScratch& scratch, QChar family, long code, const FourOpLayout& how, const DrawFn& draw)
{
    const auto kind = AddSubKindOf(family, code);
    if (!kind) return QString();
    const bool decimal = how.decimal;
    // Decimal pages ignore the pressed layout button.
    const AddSubLayout layout = decimal ? AddSubLayout::Plain : how.layout;
    const FieldStyle style{f.answerField.height, f.answerField.fontSize};

    // Never ask for more problems than the kind has distinct pairs.
    const long wanted = std::max(0L, AddSubProblemCount(code, f.problemCount));
    // The cap lets the redraw loop below finish, since enough distinct pairs exist.
    const long count = static_cast<long>(AddSubPairCount(*kind, wanted));

    QString lines;
    lines.reserve(count * kLineCapacity);
    ExerciseHistory history;
    for (long i = 1; i <= count; ++i) {
        OperandPair p;
        do p = DrawAddSubPair(*kind, draw);
        while (history.contains(p.a, p.b));
        history.add(p.a, p.b);
        // Runs for every problem, so scratch.decimals holds the last problem's decimal operands.
        DrawDecimalDifference(scratch.decimals, f.decimalPlaces, static_cast<long>(p.a), static_cast<long>(p.b), draw);
        if (decimal)
            lines += AddSubDecimalLine(family, i, scratch.decimals.a, scratch.decimals.b, scratch.decimals.result, style);
        else
            lines += AddSubLine(layout, family, i, p.a, p.b, style);
    }

    scratch.count = count;
    scratch.inequality = layout == AddSubLayout::Inequality;
    scratch.vertical = layout == AddSubLayout::Vertical;
    // Only addition pages open with the tab hint.
    const QString hint = family == QLatin1Char('+') ? page::kTabHint : QString();
    return hint + lines + page::kFinishSubmit + page::kBreak2;
}

QString AddSubPage(const PageContext& f, FourOpScratch& scratch, QChar family, long code, const FourOpLayout& how)
{
    return AddSubPage(f, scratch, family, code, how, DrawFrom(f.rnd));
}
