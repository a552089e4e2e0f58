#include "common/main_window_state.h"
#include "common/page_grammar.h"
#include "pages/arithmetic_routines.h"
#include "pages/four_op_pages.h"
#include "pages/mul_div_kinds.h"
#include "pages/mul_div_lines.h"

#include <algorithm>

namespace {
// Room for one line of any layout, so the page grows without copying.
constexpr long kLineCapacity = 240;

// One problem: the factors (or quotient and divisor), keyed in the history, and the
// product (or dividend).
struct Drawn {
    long long a = 0, b = 0, c = 0; // c: product or dividend
};

template <typename DrawPair>
QString buildPage(MainWindowState& f, long count, bool decimal, bool division, DrawPair drawPair, const DrawFn& draw)
{
    const FieldStyle style{f.options.answerFieldHeight, f.options.answerFieldFontSize};
    QString lines;
    lines.reserve(count * kLineCapacity);
    ExerciseHistory history;
    for (long i = 1; i <= count; ++i) {
        f.statusBar.setPanel(2, QString::number(i));
        Drawn d;
        do d = drawPair();
        while (history.contains(d.a, d.b));
        history.add(d.a, d.b);
        DrawDecimalProduct(f, static_cast<long>(d.a), static_cast<long>(d.b), draw);
        if (division)
            lines += decimal ? DivDecimalLine(i, f.session.decimalResult, f.session.decimalOperandB, f.session.decimalOperandA, style)
                             : DivLine(i, d.c, d.b, d.a, style);
        else
            lines += decimal ? MulDecimalLine(i, f.session.decimalOperandA, f.session.decimalOperandB, f.session.decimalResult, style)
                             : MulLine(i, d.a, d.b, style);
    }
    f.statusBar.setPanel(2, QString::number(count));
    f.session.drawnPage = {count, false, false};
    return lines + page::kFinishSubmit + page::kBreak2;
}
} // namespace

QString MulDivPage(MainWindowState& f, QChar family, long code, bool decimal, const DrawFn& draw)
{
    const long wanted = std::max(0L, f.options.problemCount);
    // Never ask for more problems than the kind has distinct pairs.
    if (family == QChar(0x00D7)) {
        const auto kind = MulKindOf(code);
        if (!kind) return QString();
        const long count = static_cast<long>(MulPairCount(*kind, wanted));
        return buildPage(f, count, decimal, false, [&] {
            const MulPair p = DrawMulPair(*kind, draw);
            return Drawn{p.a, p.b, p.a * p.b};
        }, draw);
    }
    if (family == QChar(0x00F7)) {
        const auto kind = DivKindOf(code);
        if (!kind) return QString();
        const long count = static_cast<long>(DivPairCount(*kind, wanted));
        return buildPage(f, count, decimal, true, [&] {
            const DivPair p = DrawDivPair(*kind, draw);
            return Drawn{p.a, p.b, p.c};
        }, draw);
    }
    return QString();
}

QString MulDivPage(MainWindowState& f, QChar family, long code, bool decimal) { return MulDivPage(f, family, code, decimal, DrawFrom(f.rnd)); }
