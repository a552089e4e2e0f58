#include "common/main_window_state.h"
#include "common/page_grammar.h"
#include "pages/add_sub_kinds.h"
#include "pages/add_sub_lines.h"
#include "pages/arithmetic_routines.h"
#include "pages/families.h"
#include "pages/four_op_pages.h"
#include "platform/toolbar_buttons.h"

#include <algorithm>

namespace {
// Room for one line of any layout, so the page grows without copying.
constexpr long kLineCapacity = 240;

// The layout group keeps one button pressed; with none, the plain layout.
AddSubLayout pressedLayout(const Toolbar& bar)
{
    if (bar.pressed(toolbarkey::PlainLayout)) return AddSubLayout::Plain;
    if (bar.pressed(toolbarkey::VerticalLayout)) return AddSubLayout::Vertical;
    if (bar.pressed(toolbarkey::InequalityLayout)) return AddSubLayout::Inequality;
    return AddSubLayout::Plain;
}
} // namespace

QString AddSubPage(MainWindowState& f, QChar family, long code, const DrawFn& draw)
{
    const auto kind = AddSubKindOf(family, code);
    if (!kind) return QString();
    const bool decimal = f.selectedTabCaption() == kDecimalTabCaption;
    const AddSubLayout layout = decimal ? AddSubLayout::Plain : pressedLayout(f.toolbar);
    const FieldStyle style{f.options.answerFieldHeight, f.options.answerFieldFontSize};

    // Never ask for more problems than the kind has distinct pairs.
    const long wanted = std::max(0L, AddSubProblemCount(code, f.options.problemCount));
    const long count = static_cast<long>(AddSubPairCount(*kind, wanted));

    QString lines;
    lines.reserve(count * kLineCapacity);
    ExerciseHistory history;
    for (long i = 1; i <= count; ++i) {
        OperandPair p;
        do p = DrawAddSubPair(*kind, draw);
        while (history.contains(p.a, p.b));
        history.add(p.a, p.b);
        DrawDecimalDifference(f, static_cast<long>(p.a), static_cast<long>(p.b), draw);
        if (decimal)
            lines += AddSubDecimalLine(family, i, f.session.decimalOperandA, f.session.decimalOperandB, f.session.decimalResult, style);
        else
            lines += AddSubLine(layout, family, i, p.a, p.b, style);
    }

    f.session.drawnPage = {count, layout == AddSubLayout::Inequality, layout == AddSubLayout::Vertical};
    const QString hint = family == QLatin1Char('+') ? page::kTabHint : QString();
    return hint + lines + page::kFinishSubmit + page::kBreak2;
}

QString AddSubPage(MainWindowState& f, QChar family, long code) { return AddSubPage(f, family, code, DrawFrom(f.rnd)); }
