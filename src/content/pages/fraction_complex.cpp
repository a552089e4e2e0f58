/*
 * Builds the complex-fraction test paper and the worked-examples page on top of a small exact
 * fraction arithmetic. Every Fraction that leaves MakeFraction is reduced and has a positive
 * denominator, and PartValue and ProblemValue fold a part or a whole problem into one such value.
 * DrawComplexProblem takes the problem's two part kinds from a fixed table by problem number, then
 * keeps drawing parts until they pass the fit, value and repeat checks. ComplexFractionPaper
 * passes each accepted problem back in as an earlier one, so later problems avoid it. The examples
 * page shows fixed problems with the steps partChain and divisionChain write out, stacked with the
 * same HTML as the paper.
 */
#include "pages/fraction_complex.h"

#include "window/page_context.h"
#include "base/page_grammar.h"

#include <numeric>

// ---- arithmetic ----

Fraction MakeFraction(long long num, long long den)
{
    // A negative denominator moves its sign to the numerator, so the denominator stays positive;
    // operator< relies on this when it cross-multiplies.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    // std::gcd is never negative, so the sign survives: (-2, 4) gives -1/2, (3, -6) becomes (-3,
    // 6) and then -1/2, and (0, 5) has gcd 5 and so gives 0/1.
    const long long g = std::gcd(num, den);
    return g > 1 ? Fraction{num / g, den / g} : Fraction{num, den};
}

// Cross-multiplies without looking for a common denominator and lets MakeFraction reduce the
// result: 1/2 + 1/3 gives 5/6, and 1/2 + 1/6 gives 8/12, which becomes 2/3.
Fraction operator+(Fraction a, Fraction b) { return MakeFraction(a.num * b.den + b.num * a.den, a.den * b.den); }
Fraction operator-(Fraction a, Fraction b) { return MakeFraction(a.num * b.den - b.num * a.den, a.den * b.den); }
Fraction operator*(Fraction a, Fraction b) { return MakeFraction(a.num * b.num, a.den * b.den); }
// Multiplies by the reciprocal of b, so b must not be zero.
Fraction operator/(Fraction a, Fraction b) { return MakeFraction(a.num * b.den, a.den * b.num); }
// Cross-multiplying keeps the direction of the comparison only because both denominators are
// positive.
bool operator<(Fraction a, Fraction b) { return a.num * b.den < b.num * a.den; }

QString FractionAnswerText(Fraction v)
{
    // 5/6 gives "5/6" and 3/1 gives "3"; the paper marks the answer field against this text.
    return v.den == 1 ? QString::number(v.num) : QString::number(v.num) + QLatin1Char('/') + QString::number(v.den);
}

// Mixed adds the whole number as n/1, so 2 and 1/4 gives 9/4; the value after the switch is 0/1.
Fraction PartValue(const ComplexPart& p)
{
    switch (p.kind) {
    case ComplexPartKind::Whole: return {p.whole, 1};
    case ComplexPartKind::Simple: return p.first;
    case ComplexPartKind::Mixed: return Fraction{p.whole, 1} + p.first;
    case ComplexPartKind::Sum: return p.first + p.second;
    case ComplexPartKind::Difference: return p.first - p.second;
    }
    return {};
}

Fraction ProblemValue(const ComplexProblem& p) { return PartValue(p.top) / PartValue(p.bottom); }

// ---- drawing the parts ----

namespace {

QString n(long long v) { return QString::number(v); }

// Top over bottom with a fraction line of the given width in pixels.
QString stack(const QString& top, const QString& bottom, int line)
{
    // A two-row inline table whose upper cell has a bottom border line pixels wide draws the bar;
    // the tables nest, so a stacked part can sit inside the main bar.
    return QStringLiteral("<table style='display:inline-table; vertical-align:middle; border-collapse:collapse; margin:0px 3px'>"
                          "<tr><td style='border-bottom:")
         + n(line) + QStringLiteral("px solid #000000; text-align:center; padding:0px 4px'>") + top
         + QStringLiteral("</td></tr><tr><td style='text-align:center; padding:0px 4px'>") + bottom + QStringLiteral("</td></tr></table>");
}

// A whole value prints without a bar, so 4/1 shows as 4.
QString fractionHtml(Fraction v) { return v.den == 1 ? n(v.num) : stack(n(v.num), n(v.den), 2); }
// Shows num over den as given, without reducing, so an unreduced step such as 3/6 stays visible.
QString rawFraction(long long num, long long den) { return stack(n(num), n(den), 2); }

// The whole number sits right against its fraction, as children write a mixed number.
QString partHtml(const ComplexPart& p)
{
    switch (p.kind) {
    case ComplexPartKind::Whole: return n(p.whole);
    case ComplexPartKind::Simple: return fractionHtml(p.first);
    case ComplexPartKind::Mixed: return n(p.whole) + fractionHtml(p.first);
    // The two fractions appear as drawn, before any common denominator is found.
    case ComplexPartKind::Sum: return fractionHtml(p.first) + QStringLiteral(" + ") + fractionHtml(p.second);
    case ComplexPartKind::Difference: return fractionHtml(p.first) + QStringLiteral(" - ") + fractionHtml(p.second);
    }
    return QString();
}

// A proper fraction with a denominator from 2 to 9 (reduced, so it may show less).
Fraction properFraction(const DrawFn& draw)
{
    // The numerator is drawn from 1 to den - 1, so the value lies strictly between 0 and 1;
    // MakeFraction may then turn 6/8 into 3/4.
    const long long den = draw(8, 2);
    return MakeFraction(draw(den - 1, 1), den);
}

ComplexPart drawPart(ComplexPartKind kind, const DrawFn& draw)
{
    ComplexPart p;
    p.kind = kind;
    switch (kind) {
    // A Whole part is 2 to 9, and the whole number of a Mixed part is 1 to 3.
    case ComplexPartKind::Whole: p.whole = draw(8, 2); break;
    case ComplexPartKind::Simple: p.first = properFraction(draw); break;
    case ComplexPartKind::Mixed:
        p.whole = draw(3, 1);
        p.first = properFraction(draw);
        break;
    case ComplexPartKind::Sum:
    case ComplexPartKind::Difference:
        p.first = properFraction(draw);
        p.second = properFraction(draw);
        break;
    }
    return p;
}

// Compares reduced values field by field, so a drawn 2/4 and a drawn 1/2 count as the same part;
// fields a kind leaves unused keep their defaults and so also match.
bool samePart(const ComplexPart& a, const ComplexPart& b)
{
    return a.kind == b.kind && a.whole == b.whole && a.first == b.first && a.second == b.second;
}

// Sums and differences need two different denominators, so the child must find a
// common one; a difference must stay positive.
bool partFits(const ComplexPart& p)
{
    if (p.kind != ComplexPartKind::Sum && p.kind != ComplexPartKind::Difference) return true;
    // Checked on the reduced fractions, so a drawn 2/4 + 1/6 is tested as 1/2 + 1/6, with
    // denominators 2 and 6.
    if (p.first.den == p.second.den) return false;
    return p.kind == ComplexPartKind::Sum || p.second < p.first;
}

// The number of draws tried for one problem before the fixed fallback is used.
constexpr int kAttempts = 1000;

using K = ComplexPartKind;
struct Shape {
    K top, bottom;
};
// Problem i uses shape i - 1.
constexpr Shape kShapes[kComplexPaperSize] = {
    {K::Simple, K::Simple}, {K::Simple, K::Simple}, {K::Whole, K::Simple},     {K::Simple, K::Whole}, {K::Sum, K::Simple},
    {K::Difference, K::Simple}, {K::Mixed, K::Simple}, {K::Simple, K::Mixed}, {K::Sum, K::Difference}, {K::Mixed, K::Sum},
};

} // namespace

QString ComplexProblemHtml(const ComplexProblem& p) { return stack(partHtml(p.top), partHtml(p.bottom), 3); }

ComplexProblem DrawComplexProblem(long i, const DrawFn& draw, const QList<ComplexProblem>& earlier)
{
    // Wraps the index, so i = 0 takes the last shape and i = 11 takes the first, and the table is
    // never read outside its bounds.
    const Shape shape = kShapes[(i - 1 + kComplexPaperSize) % kComplexPaperSize];
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        ComplexProblem p{drawPart(shape.top, draw), drawPart(shape.bottom, draw)};
        if (!partFits(p.top) || !partFits(p.bottom)) continue;
        // Both values are positive: each proper fraction has a numerator of at least 1, whole
        // numbers start at 1, and a difference must stay positive. So the division below never
        // divides by zero.
        const Fraction top = PartValue(p.top), bottom = PartValue(p.bottom);
        if (top == bottom) continue; // an answer of 1 teaches nothing
        const Fraction v = top / bottom;
        // Tested after reduction, so a quotient that reduces, such as 3/4 over 9/10 giving 5/6,
        // passes.
        if (v.num >= 100 || v.den >= 100) continue;
        bool seen = false;
        // A repeat needs both parts to match in place, so the same two parts swapped between top
        // and bottom count as a new problem.
        for (const ComplexProblem& e : earlier) seen = seen || (samePart(e.top, p.top) && samePart(e.bottom, p.bottom));
        if (!seen) return p;
    }
    // Only a broken random source gets here; the page must still finish.
    return {{K::Simple, 0, {1, 2}, {}}, {K::Simple, 0, {1, 3}, {}}};
}

QString ComplexFractionPaper(const PageContext& ctx)
{
    // All ten problems share one draw source, so each problem's draws continue where the previous
    // problem's stopped.
    const DrawFn draw = DrawFrom(ctx.rnd);
    QList<ComplexProblem> drawn;
    QString page = QStringLiteral("计算下面的繁分数。答案写成最简分数（如 5/6）或整数，假分数不用化成带分数。<br><br>");
    for (long i = 1; i <= kComplexPaperSize; ++i) {
        const ComplexProblem p = DrawComplexProblem(i, draw, drawn);
        // Adding the problem here, before the next draw, is what lets DrawComplexProblem reject a
        // repeat of any earlier problem on the page.
        drawn.append(p);
        page += page::ProblemOpening(i) + ComplexProblemHtml(p) + QStringLiteral(" = ")
              + page::AnswerInput(page::kOpen2, ctx.answerField.height, ctx.answerField.fontSize, page::kName2, n(i), 7, FractionAnswerText(ProblemValue(p)))
              + page::kBreak2;
    }
    return page + page::kFinishSubmit + page::kBreak2;
}

// ---- worked examples ----

namespace {

// An indented block: the label, a full-width colon, then the chain.
QString line(const QString& label, const QString& chain)
{
    return QStringLiteral("<div style='margin:8px 0px 8px 24px'>") + label + QStringLiteral("：") + chain + QStringLiteral("</div>");
}

// The steps that turn a part into one fraction: "" when it is one already.
QString partChain(const ComplexPart& p)
{
    // The chain starts with the part as drawn. Whole and Simple parts return "", so the examples
    // page leaves out their line.
    const Fraction v = PartValue(p);
    QString chain = partHtml(p);
    switch (p.kind) {
    case ComplexPartKind::Whole:
    case ComplexPartKind::Simple: return QString();
    // 2 and 1/4 gives 2 1/4 = 9/4 and stops there, because the last step appears only when
    // reducing changes the denominator.
    case ComplexPartKind::Mixed:
        // Whole times denominator plus numerator gives the new numerator.
        return chain + QStringLiteral(" = ") + rawFraction(p.whole * p.first.den + p.first.num, p.first.den)
             + (v.den != p.first.den ? QStringLiteral(" = ") + fractionHtml(v) : QString());
    case ComplexPartKind::Sum:
    case ComplexPartKind::Difference: {
        // Example, 5/6 - 1/4: common is 12, a is 10, b is 3 and r is 7, shown as 5/6 - 1/4 = 10/12
        // - 3/12 = 7/12.
        const long long common = std::lcm(p.first.den, p.second.den);
        const long long a = p.first.num * (common / p.first.den), b = p.second.num * (common / p.second.den);
        const bool sum = p.kind == ComplexPartKind::Sum;
        const QString sign = sum ? QStringLiteral(" + ") : QStringLiteral(" - ");
        // The rewritten fractions are shown unless both fractions already have the common
        // denominator.
        if (p.first.den != common || p.second.den != common) chain += QStringLiteral(" = ") + rawFraction(a, common) + sign + rawFraction(b, common);
        const long long r = sum ? a + b : a - b;
        chain += QStringLiteral(" = ") + rawFraction(r, common);
        // 1/2 + 1/6 goes on from 4/6 to 2/3, because the reduced denominator 3 differs from 6.
        if (v.den != common) chain += QStringLiteral(" = ") + fractionHtml(v);
        return chain;
    }
    }
    return QString();
}

// "a × b", leaving out factors of 1; "1" when nothing is left.
QString product(long long a, long long b)
{
    // (1, 5) gives "5" and (3, 10) gives "3×10".
    if (a == 1 && b == 1) return QStringLiteral("1");
    if (a == 1) return n(b);
    if (b == 1) return n(a);
    return n(a) + QStringLiteral("×") + n(b);
}

// Dividing is multiplying by the reciprocal; the factors are shown before reducing.
QString divisionChain(const ComplexProblem& p)
{
    const Fraction top = PartValue(p.top), bottom = PartValue(p.bottom);
    // Example, 3/4 over 9/10 gives 3/4 ÷ 9/10 = 3/4 × 10/9 = (3×10)/(4×9) = 5/6. The reciprocal is
    // built directly as {den, num}, which keeps it reduced because bottom is reduced and positive.
    QString chain = QStringLiteral("原式 = ") + fractionHtml(top) + QStringLiteral(" ÷ ") + fractionHtml(bottom) + QStringLiteral(" = ")
                  + fractionHtml(top) + QStringLiteral(" × ") + fractionHtml({bottom.den, bottom.num}) + QStringLiteral(" = ");
    const QString upper = product(top.num, bottom.den), lower = product(top.den, bottom.num);
    // When the lower product is 1 the bar is dropped: 4 over 1/3 shows 4×3 on its own.
    chain += lower == u"1" ? upper : stack(upper, lower, 2);
    return chain + QStringLiteral(" = ") + fractionHtml(ProblemValue(p));
}

// A fixed problem together with the hint shown on its 想 line.
struct Example {
    ComplexProblem problem;
    const char16_t* hint;
};

// fr does not reduce, so each literal below is written in lowest terms, as the equality checks and
// partChain's denominator comparisons expect.
Fraction fr(long long a, long long b) { return {a, b}; }

const Example kExamples[] = {
    {{{K::Simple, 0, fr(3, 4), {}}, {K::Simple, 0, fr(9, 10), {}}},
     u"分子、分母都是分数，直接用分子除以分母。"},
    {{{K::Whole, 4, {}, {}}, {K::Simple, 0, fr(2, 3), {}}},
     u"分子是整数也一样：整数除以分数，等于整数乘这个分数的倒数。"},
    {{{K::Sum, 0, fr(1, 2), fr(1, 3)}, {K::Simple, 0, fr(5, 12), {}}},
     u"分子是两个分数的和，先通分算出分子，再用分子除以分母。"},
    {{{K::Mixed, 2, fr(1, 4), {}}, {K::Simple, 0, fr(3, 8), {}}},
     u"分子是带分数，先把带分数化成假分数。"},
    {{{K::Difference, 0, fr(5, 6), fr(1, 4)}, {K::Sum, 0, fr(1, 2), fr(1, 3)}},
     u"分子、分母都要先算出来，再相除。"},
};

} // namespace

QString ComplexFractionExamples()
{
    QString page = QStringLiteral(
        "<h1>繁分数例题</h1>"
        "<div>分子或者分母里又含有分数的分数，叫做繁分数。繁分数中间最长的那条分数线叫做主分数线，"
        "它表示除法：主分数线上面的部分除以下面的部分。</div>"
        "<div>计算方法：先分别算出分子和分母，再用分子除以分母。除以一个数，等于乘这个数的倒数。"
        "结果要约分，化成最简分数。</div><br>");
    int number = 0;
    for (const Example& e : kExamples) {
        const ComplexProblem& p = e.problem;
        // Examples are numbered 1, 2, and so on, in table order.
        page += QStringLiteral("<h3>例") + n(++number) + QStringLiteral("</h3>");
        page += line(QStringLiteral("计算"), ComplexProblemHtml(p));
        page += line(QStringLiteral("想"), QString::fromUtf16(e.hint));
        // Whole and Simple parts give "", so they get no 分子 or 分母 line: 例1 shows neither line and
        // 例5 shows both.
        const QString top = partChain(p.top), bottom = partChain(p.bottom);
        if (!top.isEmpty()) page += line(QStringLiteral("分子"), top);
        if (!bottom.isEmpty()) page += line(QStringLiteral("分母"), bottom);
        page += line(QStringLiteral("解"), divisionChain(p));
        page += line(QStringLiteral("答"), QStringLiteral("结果是 ") + fractionHtml(ProblemValue(p)) + QStringLiteral("。"));
    }
    page += QStringLiteral(
        "<br><div>小窍门：把繁分数的分子和分母同时乘以同一个不是0的数，繁分数的值不变。"
        "乘以分子、分母里各个分母的最小公倍数，繁分数就变成了简单的分数。</div><br><br>");
    return page;
}
