/*
 * Builds a page of ten expression problems for one expression code. kindOf gives the operands'
 * draw parameters, the form set and the answer style. For each problem, four operands are drawn
 * until the exact fraction keeps the row's condition and, on whole-number pages, divides evenly.
 * The evaluation text is then built and shown with × and ÷, and EvalExpression works out the
 * answer. Quotient pages also redraw a shown text already placed on the page.
 */
#include "pages/expression_page.h"

#include "window/page_context.h"
#include "base/page_grammar.h"
#include "base/number_helpers.h"
#include "pages/expression_eval.h"

#include <cmath>

namespace {

enum class Forms { Product, Quotient };
enum class Answer { Whole, TwoPlaces };

struct Kind {
    // Each operand comes from one draw(k, m) of the context's random source.
    long long k, m; // operands are Int(r * k) + m
    Forms forms;
    Answer answer;
};

bool kindOf(long code, Kind& kind)
{
    switch (code) {
    case 9024: kind = {8, 2, Forms::Product, Answer::Whole}; return true;
    case 9002: kind = {20, 2, Forms::Product, Answer::Whole}; return true;
    case 9003: kind = {50, 20, Forms::Product, Answer::Whole}; return true;
    case 9004: kind = {100, 50, Forms::Product, Answer::Whole}; return true;
    case 9025: kind = {8, 2, Forms::Quotient, Answer::Whole}; return true;
    case 9005: kind = {20, 2, Forms::Quotient, Answer::Whole}; return true;
    case 9006: kind = {50, 20, Forms::Quotient, Answer::Whole}; return true;
    case 9007: kind = {100, 50, Forms::Quotient, Answer::Whole}; return true;
    case 9026: kind = {8, 2, Forms::Quotient, Answer::TwoPlaces}; return true;
    case 9008: kind = {20, 2, Forms::Quotient, Answer::TwoPlaces}; return true;
    case 9009: kind = {50, 20, Forms::Quotient, Answer::TwoPlaces}; return true;
    case 9001: kind = {100, 50, Forms::Quotient, Answer::TwoPlaces}; return true;
    default: return false;
    }
}

QString n(long long v) { return QString::number(v); }

// The exact value of problem i as a fraction, and whether the operands keep the row's
// condition; cheap enough to run on every draw before any text is built.
struct Exact {
    bool ok = false;
    long long num = 0, den = 1;
};

Exact quotientValue(long i, long long a, long long b, long long c, long long d)
{
    // (i - 1) / 2 pairs the problems: 1 and 2 get form 0, 3 and 4 get form 1, and so on up to 9
    // and 10 with form 4.
    switch ((i - 1) / 2) {
    // Both differences must be positive, which also keeps the denominator c - d from being zero.
    case 0: return {a > b && c > d, a - b, c - d};
    case 1: return {c > d, a + b, c - d};
    // The shown numerator is (a + b·c) − b·c, so the value is just a / d.
    case 2: return {true, a, d}; // (a + b·c − b·c) ÷ d
    case 3: return {true, a * b, c * d};
    default: return {true, a + b * c, d};
    }
}

Exact productValue(long i, long long a, long long b, long long c, long long d)
{
    switch ((i - 1) / 2) {
    // The difference may not go below zero: 3·4 − 2·5 = 2 is kept, while 2·3 − 4·5 is redrawn.
    case 0: return {a * b - c * d >= 0, a * b - c * d, 1};
    case 1: return {true, a * b + c * d, 1};
    case 2: return {a > b && c > d, (a - b) * (c - d), 1};
    // c == d is allowed, which gives a value of 0.
    case 3: return {c >= d, (a + b) * (c - d), 1};
    default: return {true, (a + b) * (c + d), 1};
    }
}

// The evaluation text of problem i, with "*" and "/".
QString quotientForm(long i, long long a, long long b, long long c, long long d)
{
    switch ((i - 1) / 2) {
    case 0: return "(" + n(a) + "-" + n(b) + ")/(" + n(c) + "-" + n(d) + ")";
    case 1: return "(" + n(a) + "+" + n(b) + ")/(" + n(c) + "-" + n(d) + ")";
    // a + b·c is printed already summed: a=8, b=3, c=5, d=4 shows "(23-3*5)/4", whose value is 8/4
    // = 2.
    case 2: return "(" + n(a + b * c) + "-" + n(b) + "*" + n(c) + ")/" + n(d);
    case 3: return "(" + n(a) + "*" + n(b) + ")/(" + n(c) + "*" + n(d) + ")";
    default: return "(" + n(a) + "+" + n(b) + "*" + n(c) + ")/" + n(d);
    }
}

QString productForm(long i, long long a, long long b, long long c, long long d)
{
    switch ((i - 1) / 2) {
    case 0: return n(a) + "*" + n(b) + "-" + n(c) + "*" + n(d);
    case 1: return n(a) + "*" + n(b) + "+" + n(c) + "*" + n(d);
    case 2: return "(" + n(a) + "-" + n(b) + ")*(" + n(c) + "-" + n(d) + ")";
    case 3: return "(" + n(a) + "+" + n(b) + ")*(" + n(c) + "-" + n(d) + ")";
    default: return "(" + n(a) + "+" + n(b) + ")*(" + n(c) + "+" + n(d) + ")";
    }
}

} // namespace

QString TwoPlaceAnswer(double value)
{
    return numbers::NumText(numbers::RoundHalfUp(value, 2));
}

// Reuses kindOf, so this test and ExpressionPage accept the same codes.
bool IsExpressionCode(long code)
{
    Kind kind;
    return kindOf(code, kind);
}

QString ExpressionPage(const PageContext& ctx, long code)
{
    Kind kind;
    if (!kindOf(code, kind)) return QString();
    const bool quotient = kind.forms == Forms::Quotient;
    QString page;
    // Two-place pages open with a line asking for two decimals, with the third place rounded.
    if (kind.answer == Answer::TwoPlaces) page = QStringLiteral("请保留2位小数，第3位四舍五入到2位。<br><br>");
    // Shown texts are joined into one string, and the repeat test is a substring search in it.
    QString placed; // shown texts of the page, for the repeat test of the quotient pages
    for (long i = 1; i <= 10; ++i) {
        QString shown, answer;
        // The loop has no limit on retries and ends only when a draw passes every test below.
        for (;;) {
            const long long a = ctx.rnd.draw(kind.k, kind.m);
            const long long b = ctx.rnd.draw(kind.k, kind.m);
            const long long c = ctx.rnd.draw(kind.k, kind.m);
            const long long d = ctx.rnd.draw(kind.k, kind.m);
            // The row's condition and, on the whole-number quotient pages, a whole
            // value decide the draw; the evaluator then gives the answer itself.
            const Exact exact = quotient ? quotientValue(i, a, b, c, d) : productValue(i, a, b, c, d);
            // A zero denominator can come from rows 2 and 4 of the quotient forms.
            if (!exact.ok || exact.den == 0) continue;
            // On whole-number pages, (9-3)/(5-2) = 6/3 is kept and 7/3 is redrawn.
            if (kind.answer == Answer::Whole && exact.num % exact.den != 0) continue;
            const QString eval = quotient ? quotientForm(i, a, b, c, d) : productForm(i, a, b, c, d);
            shown = eval;
            shown.replace(QLatin1Char('*'), QStringLiteral("×"));
            if (quotient) shown.replace(QLatin1Char('/'), QStringLiteral("÷"));
            if (quotient && placed.contains(shown)) continue;
            bool ok = false;
            const double value = EvalExpression(eval, &ok);
            if (!ok) continue;
            if (kind.answer == Answer::Whole) {
                // Checks the evaluated double as well as the exact fraction.
                if (value != std::floor(value)) continue;
                answer = numbers::NumText(value);
            } else {
                // 7/3 = 2.333… becomes "2.33".
                answer = TwoPlaceAnswer(value);
            }
            if (quotient) placed += shown;
            break;
        }
        // Each line joins the problem opening for i, the shown text and "= " with an answer input
        // named by i that carries the answer text.
        page += page::ProblemOpening(i) + shown + QStringLiteral("= ")
              + page::AnswerInput(page::kOpen2, ctx.answerField.height, ctx.answerField.fontSize, page::kName2, n(i), 7, answer)
              + page::kBreak2;
    }
    return page + page::kFinishSubmit + page::kBreak2;
}
