#pragma once
// 繁分数 (complex fractions) of the group 分数: a page of worked examples (5026) and a
// test paper of ten problems (5027). A complex fraction is one part over another, each
// part a whole number, a fraction, a mixed number, or a sum or difference of fractions.
#include "pages/four_op_draw.h"

#include <QList>
#include <QString>

#include "window/page_context.h"

// A fraction kept in lowest terms with a positive denominator.
struct Fraction {
    long long num = 0, den = 1;
    friend bool operator==(const Fraction&, const Fraction&) = default;
};
// num/den reduced; den must not be 0.
Fraction MakeFraction(long long num, long long den);
Fraction operator+(Fraction a, Fraction b);
Fraction operator-(Fraction a, Fraction b);
Fraction operator*(Fraction a, Fraction b);
Fraction operator/(Fraction a, Fraction b);
bool operator<(Fraction a, Fraction b);

// The answer as a child types it: "a/b", or the whole number when b is 1.
QString FractionAnswerText(Fraction v);

enum class ComplexPartKind { Whole, Simple, Mixed, Sum, Difference };

// One side of the main fraction line.
struct ComplexPart {
    ComplexPartKind kind = ComplexPartKind::Simple;
    long long whole = 0;    // Whole and Mixed
    Fraction first, second; // Simple and Mixed use first; Sum and Difference both
};

struct ComplexProblem {
    ComplexPart top, bottom;
};

Fraction PartValue(const ComplexPart& p);
// top ÷ bottom; bottom must not be 0.
Fraction ProblemValue(const ComplexProblem& p);

// The problem as the page shows it: the parts stacked over a thick main line.
QString ComplexProblemHtml(const ComplexProblem& p);

inline constexpr long kComplexPaperSize = 10;

// Problem i (1 to kComplexPaperSize) of a paper; the shapes grow harder along the
// paper. Every problem has a positive value, differs from the problems in earlier,
// and its answer has a numerator and a denominator below 100.
ComplexProblem DrawComplexProblem(long i, const DrawFn& draw, const QList<ComplexProblem>& earlier);

// The fixed worked examples, every step shown (there is no rule to reveal hidden
// answers, so nothing is hidden and the page has no finish button).
QString ComplexFractionExamples();

// The test paper: a hint, ten problems with an answer field each, "提交答案".
QString ComplexFractionPaper(const PageContext& ctx);
