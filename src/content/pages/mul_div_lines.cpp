/*
 * Writes the single problem lines of multiplication and division pages, for whole numbers and
 * decimals. Each public function turns its operands into text and hands them to one shared
 * builder, together with the operator sign and the expected answer. That builder appends the
 * answer field and the line break.
 */
#include "pages/mul_div_lines.h"

#include "base/page_grammar.h"
#include "base/number_helpers.h"

namespace {
const QChar kTimes(0x00D7);
const QChar kDivide(0x00F7);

// Problem i reads left, op, right and '=', then a width-7 answer field whose tag holds the
// expected answer. For example, MulLine(3, 7, 8, s) gives problem 3 as 7×8= with tag 56.
QString line(long i, const QString& left, QChar op, const QString& right, const QString& opening,
             const QString& namePart, const QString& tag, const FieldStyle& s)
{
    return page::ProblemOpening(i) + left + op + right + QLatin1Char('=')
         + page::AnswerInput(opening, s.height, s.fontSize, namePart, QString::number(i), 7, tag) + page::kBreak2;
}
} // namespace

QString MulLine(long i, long long a, long long b, const FieldStyle& s)
{
    return line(i, QString::number(a), kTimes, QString::number(b), page::kOpen2, page::kName3, QString::number(a * b), s);
}

QString DivLine(long i, long long c, long long b, long long a, const FieldStyle& s)
{
    // The tag is the quotient a as passed in and is not computed here, so the caller's numbers
    // must satisfy c = a × b.
    return line(i, QString::number(c), kDivide, QString::number(b), page::kOpen3, page::kName2, QString::number(a), s);
}

QString MulDecimalLine(long i, double a, double b, double product, const FieldStyle& s)
{
    return line(i, numbers::NumText(a), kTimes, numbers::NumText(b), page::kOpen3, page::kName2, numbers::NumText(product), s);
}

QString DivDecimalLine(long i, double dividend, double b, double a, const FieldStyle& s)
{
    return line(i, numbers::NumText(dividend), kDivide, numbers::NumText(b), page::kOpen3, page::kName3, numbers::NumText(a), s);
}
