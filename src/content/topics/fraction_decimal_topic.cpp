/*
 * Generates the fraction and decimal problems behind codes 9019 and 9020. make(ctx, i) draws
 * problem i as a Problem holding the question, optional working, the expected answer and a hint.
 * Problems 1 to 5 are fractions and 6 to 10 are decimals; decimals are carried as whole numbers of
 * tenths or hundredths and written by decimal(). FractionDecimalPage turns the same ten problems
 * either into worked examples with steps and hints, or into a test paper of answer fields.
 */
#include "topics/fraction_decimal_topic.h"

#include "window/page_context.h"
#include "base/page_grammar.h"
#include "topics/topic_page_parts.h"

#include <numeric>
#include <utility>

namespace {

struct Fraction {
    long long num = 0, den = 1;
};

// Reduces by the gcd before writing, and writes a whole number once the denominator becomes 1. For
// example, 6/4 gives 3/2 and 8/4 gives 2.
QString text(Fraction v)
{
    const long long g = std::gcd(v.num, v.den);
    if (g > 1) {
        v.num /= g;
        v.den /= g;
    }
    if (v.den == 1) return QString::number(v.num);
    return QString::number(v.num) + QLatin1Char('/') + QString::number(v.den);
}

// Writes a fraction as it stands, unreduced, for questions and working.
QString raw(long long num, long long den) { return QString::number(num) + QLatin1Char('/') + QString::number(den); }

// A value held in units of 10^-places, written without trailing zeros.
QString decimal(long long value, int places)
{
    // Padding to places + 1 digits keeps a 0 in front of the point. decimal(5, 1) pads to 05 and
    // gives 0.5, while decimal(120, 1) gives 12.0 and then 12.
    QString digits = QString::number(value).rightJustified(places + 1, QLatin1Char('0'));
    QString s = digits.left(digits.size() - places) + QLatin1Char('.') + digits.right(places);
    while (s.endsWith(QLatin1Char('0'))) s.chop(1);
    // Also drops the point once every decimal was zero, so a value of 0 gives 0.
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    return s;
}

struct Problem {
    QString question;  // without "="
    QString steps;     // the working between the question and the answer, or empty
    QString answer;
    QString hint;
};

// Questions show fractions in lowest terms; a numerator of 1 always is.
long long numeratorFor(const PageContext& ctx, long long den)
{
    long long num = 0;
    // Redraws from 1 to den - 1 until the numerator is coprime with den. With den 2 the only
    // numerator is 1.
    do num = ctx.rnd.draw(den - 1, 1);
    while (std::gcd(num, den) != 1);
    return num;
}

Fraction draw(const PageContext& ctx, long long denRange, long long denMin)
{
    Fraction v;
    v.den = ctx.rnd.draw(denRange, denMin);
    v.num = numeratorFor(ctx, v.den);
    return v;
}

// Problem i of a page: 1 to 5 fractions, 6 to 10 decimals.
Problem make(const PageContext& ctx, long i)
{
    Problem p;
    switch (i) {
    case 1: {
        // Draws a shared denominator from 3 to 10. On the example page the one-step working is
        // dropped whenever it already equals the reduced answer, as in 1/5+2/5 = 3/5.
        const long long d = ctx.rnd.draw(8, 3), a = numeratorFor(ctx, d), b = numeratorFor(ctx, d);
        p.question = raw(a, d) + QLatin1Char('+') + raw(b, d);
        p.answer = text({a + b, d});
        p.steps = raw(a + b, d);
        p.hint = QStringLiteral("分母相同，分母不变，分子相加。");
        break;
    }
    case 2:
    case 3: {
        Fraction x = draw(ctx, 5, 2), y;
        // Redrawn until the denominators differ, so the common-denominator step always has work to
        // show.
        do y = draw(ctx, 5, 3);
        while (y.den == x.den);
        // Comparing cross products tells whether x is below y. Swapping then keeps the difference
        // in problem 3 from being negative.
        if (i == 3 && x.num * y.den < y.num * x.den) std::swap(x, y);
        const long long l = std::lcm(x.den, y.den);
        // For example, x=1/2 and y=2/3 give l=6, xn=3 and yn=4. Problem 2 then has the working
        // 3/6+4/6 = 7/6 and the answer 7/6, so its final step is dropped on the example page.
        const long long xn = x.num * (l / x.den), yn = y.num * (l / y.den);
        const long long r = i == 2 ? xn + yn : xn - yn;
        const QChar op = i == 2 ? QLatin1Char('+') : QLatin1Char('-');
        p.question = raw(x.num, x.den) + op + raw(y.num, y.den);
        p.steps = raw(xn, l) + op + raw(yn, l) + QStringLiteral(" = ") + raw(r, l);
        p.answer = text({r, l});
        p.hint = i == 2 ? QStringLiteral("分母不同，先通分，再把分子相加。") : QStringLiteral("分母不同，先通分，再把分子相减。");
        break;
    }
    case 4: {
        const Fraction x = draw(ctx, 8, 2), y = draw(ctx, 8, 2);
        p.question = raw(x.num, x.den) + QStringLiteral("×") + raw(y.num, y.den);
        p.steps = raw(x.num * y.num, x.den * y.den);
        p.answer = text({x.num * y.num, x.den * y.den});
        p.hint = QStringLiteral("分子乘分子，分母乘分母，最后约分。");
        break;
    }
    case 5: {
        const Fraction x = draw(ctx, 8, 2), y = draw(ctx, 8, 2);
        p.question = raw(x.num, x.den) + QStringLiteral("÷") + raw(y.num, y.den);
        // The working rewrites the division as multiplication by the reciprocal of y.
        p.steps = raw(x.num, x.den) + QStringLiteral("×") + raw(y.den, y.num) + QStringLiteral(" = ") + raw(x.num * y.den, x.den * y.num);
        p.answer = text({x.num * y.den, x.den * y.num});
        p.hint = QStringLiteral("除以一个分数，等于乘这个分数的倒数。");
        break;
    }
    case 6:
    case 7: {
        // Both operands are tenths, so they run from 0.1 to 9.9. Problem 7 swaps them so that the
        // difference is at least 0, which decimal writes as 0 when a equals b.
        long long a = ctx.rnd.draw(99, 1), b = ctx.rnd.draw(99, 1);
        if (i == 7 && a < b) std::swap(a, b);
        const QChar op = i == 6 ? QLatin1Char('+') : QLatin1Char('-');
        p.question = decimal(a, 1) + op + decimal(b, 1);
        p.answer = decimal(i == 6 ? a + b : a - b, 1);
        p.hint = QStringLiteral("小数点对齐，再像整数一样计算，得数的小数点和上面对齐。");
        break;
    }
    case 8: {
        const long long a = ctx.rnd.draw(99, 1), b = ctx.rnd.draw(9, 1);
        p.question = decimal(a, 1) + QStringLiteral("×") + decimal(b, 1);
        // Tenths times tenths gives hundredths, hence two places. For example, 23 and 4 mean
        // 2.3×0.4, and the answer is 0.92.
        p.answer = decimal(a * b, 2);
        p.hint = QStringLiteral("先按整数相乘，再看因数一共有几位小数，就从积的右边数出几位点上小数点。");
        break;
    }
    case 9: {
        const long long q = ctx.rnd.draw(99, 1), b = ctx.rnd.draw(8, 2);
        // The dividend is built as q × b, so the quotient is exactly q tenths. For example, q=12
        // and b=3 ask 3.6÷3 and expect 1.2.
        p.question = decimal(q * b, 1) + QStringLiteral("÷") + QString::number(b);
        p.answer = decimal(q, 1);
        p.hint = QStringLiteral("按整数除法去除，商的小数点要和被除数的小数点对齐。");
        break;
    }
    default: {
        const long long a = ctx.rnd.draw(49, 1), b = ctx.rnd.draw(49, 1), c = ctx.rnd.draw(4, 2);
        p.question = QLatin1Char('(') + decimal(a, 1) + QLatin1Char('+') + decimal(b, 1) + QStringLiteral(")×") + QString::number(c);
        // The default case serves problem 10 and any i outside 1 to 9. Its working shows the
        // bracket already added up.
        p.steps = decimal(a + b, 1) + QStringLiteral("×") + QString::number(c);
        p.answer = decimal((a + b) * c, 1);
        p.hint = QStringLiteral("有括号的先算括号里面的。");
        break;
    }
    }
    return p;
}

} // namespace

QString FractionDecimalPage(const PageContext& ctx, long code)
{
    QString page;
    // Any code other than 9019 gets the test paper.
    if (code == 9019) {
        page = QStringLiteral("分数和小数四则运算例题：先看懂每一步，再到“分数和小数四则运算试卷”里做一做。<br><br>");
        for (long i = 1; i <= 10; ++i) {
            const Problem p = make(ctx, i);
            // The working stops before a step that is already the answer.
            QStringList steps = p.steps.isEmpty() ? QStringList() : p.steps.split(QStringLiteral(" = "));
            while (!steps.isEmpty() && steps.last() == p.answer) steps.removeLast();
            // Putting the question first makes the worked line read question = steps = answer.
            steps.prepend(p.question);
            // The trailing " = " sits just before the bold answer.
            const QString working = steps.join(QStringLiteral(" = ")) + QStringLiteral(" = ");
            page += QStringLiteral("例") + QString::number(i) + QStringLiteral("：") + working + QStringLiteral("<b>") + p.answer
                  + QStringLiteral("</b><br>&nbsp;&nbsp;&nbsp;&nbsp;提示：") + p.hint + page::kBreak2;
        }
        return page;
    }
    // The answer fields expect exactly the text that make produced: reduced fractions, and
    // decimals without trailing zeros.
    page = QStringLiteral("分数的答案写成最简分数，如“3/4”，假分数不必化成带分数；得数是整数的只写整数；小数的答案末尾不写0。<br><br>");
    for (long i = 1; i <= 10; ++i) {
        const Problem p = make(ctx, i);
        page += page::ProblemOpening(i) + p.question + QStringLiteral("= ") + topicpage::Field(ctx, QStringLiteral("answer"), i, p.answer, 7, 3)
              + page::kBreak2;
    }
    return page + topicpage::PageEnd();
}
