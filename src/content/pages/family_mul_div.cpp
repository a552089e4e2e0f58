/*
 * Builds a multiplication or division page. MulDivPage picks the kind from the family character,
 * caps the count by distinct pairs and hands buildPage a lambda that draws one problem. buildPage
 * redraws pairs already on the page, draws decimal operands from each pair and writes
 * multiplication or division lines. It then records the count and a plain layout in scratch.
 * Unknown families or codes give "" and leave scratch alone.
 */
#include "window/page_context.h"
#include "base/page_grammar.h"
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
    // For multiplication c is a·b; for division c comes from DrawDivPair.
    long long a = 0, b = 0, c = 0; // c: product or dividend
};

// Division lines take c, b, a as dividend, divisor and quotient: a=4, b=3, c=12 shows 12 ÷ 3 with
// answer 4.
template <typename DrawPair>
QString buildPage(const PageContext& f, FourOpScratch& scratch, long count, bool decimal, bool division, DrawPair drawPair, const DrawFn& draw)
{
    const FieldStyle style{f.answerField.height, f.answerField.fontSize};
    QString lines;
    lines.reserve(count * kLineCapacity);
    ExerciseHistory history;
    for (long i = 1; i <= count; ++i) {
        Drawn d;
        do d = drawPair();
        while (history.contains(d.a, d.b));
        history.add(d.a, d.b);
        // Decimal operands are drawn as a product of the pair even on division pages, where result
        // serves as the dividend and a as the quotient.
        DrawDecimalProduct(scratch.decimals, f.decimalPlaces, static_cast<long>(d.a), static_cast<long>(d.b), draw);
        if (division)
            lines += decimal ? DivDecimalLine(i, scratch.decimals.result, scratch.decimals.b, scratch.decimals.a, style)
                             : DivLine(i, d.c, d.b, d.a, style);
        else
            lines += decimal ? MulDecimalLine(i, scratch.decimals.a, scratch.decimals.b, scratch.decimals.result, style)
                             : MulLine(i, d.a, d.b, style);
    }
    scratch.count = count;
    // Multiplication and division pages never use the inequality or vertical layouts.
    scratch.inequality = scratch.vertical = false;
    return lines + page::kFinishSubmit + page::kBreak2;
}
} // namespace

QString MulDivPage(const PageContext& f, FourOpScratch& scratch, QChar family, long code, bool decimal, const DrawFn& draw)
{
    // A negative count clamps to 0.
    const long wanted = std::max(0L, f.problemCount);
    // Never ask for more problems than the kind has distinct pairs.
    if (family == QChar(0x00D7)) {
        const auto kind = MulKindOf(code);
        if (!kind) return QString();
        const long count = static_cast<long>(MulPairCount(*kind, wanted));
        // The lambda captures kind by reference, which is fine because it is called only inside
        // buildPage.
        return buildPage(f, scratch, count, decimal, false, [&] {
            const MulPair p = DrawMulPair(*kind, draw);
            return Drawn{p.a, p.b, p.a * p.b};
        }, draw);
    }
    if (family == QChar(0x00F7)) {
        const auto kind = DivKindOf(code);
        if (!kind) return QString();
        const long count = static_cast<long>(DivPairCount(*kind, wanted));
        return buildPage(f, scratch, count, decimal, true, [&] {
            const DivPair p = DrawDivPair(*kind, draw);
            return Drawn{p.a, p.b, p.c};
        }, draw);
    }
    return QString();
}

QString MulDivPage(const PageContext& f, FourOpScratch& scratch, QChar family, long code, bool decimal)
{
    return MulDivPage(f, scratch, family, code, decimal, DrawFrom(f.rnd));
}
