/*
 * Builds the HTML text of one addition or subtraction problem. Each answer input is tagged with
 * its expected answer. The plain and decimal lines write "known op known = field". The vertical
 * line right-aligns two numbers over a rule. The inequality line asks for the largest whole number
 * that keeps the comparison true. AddSubLine picks the builder by layout.
 */
#include "pages/add_sub_lines.h"

#include "base/page_grammar.h"
#include "base/number_helpers.h"

namespace {
const QString kNbsp = QStringLiteral("&nbsp;");

bool isAddition(QChar family) { return family == QLatin1Char('+'); }

QString field(const QString& opening, const QString& namePart, long i, const FieldStyle& s, const QString& tag)
{
    return page::AnswerInput(opening, s.height, s.fontSize, namePart, QString::number(i), 7, tag);
}

QString num(long long v) { return QString::number(v); }
} // namespace

QString AddSubPlainLine(QChar family, long i, long long a, long long b, const FieldStyle& s)
{
    const QString head = page::ProblemOpening(i);
    // Addition is shown as B + (A - B) with A as the answer. For a = 12 and b = 5 this is "5+7="
    // with answer 12.
    if (isAddition(family))
        return head + num(b) + QLatin1Char('+') + num(a - b) + QLatin1Char('=')
             + field(page::kOpen2, page::kName2, i, s, num(a)) + page::kBreak2;
    // Subtraction shows A - B with the difference as the answer, using a different input opening
    // from addition.
    return head + num(a) + QLatin1Char('-') + num(b) + QLatin1Char('=')
         + field(page::kOpen4, page::kName2, i, s, num(a - b)) + page::kBreak2;
}

QString AddSubVerticalLine(QChar family, long i, long long a, long long b, const FieldStyle& s)
{
    const bool add = isAddition(family);
    // Upper number T, lower number U; the fills right-align them under the operator.
    const QString upper = add ? num(b) : num(a);
    const QString lower = add ? num(a - b) : num(b);
    // The lower line carries the operator, hence the + 1. Upper "7" over lower "12" gives d = 2,
    // so two spaces go before the 7. Upper "123" over "4" gives d = -1, so one space goes before
    // the operator.
    const qsizetype d = lower.size() + 1 - upper.size();
    const QString upperFill = d > 0 ? kNbsp.repeated(d) : QString();
    const QString lowerFill = d < 0 ? kNbsp.repeated(-d) : QString();
    return QStringLiteral("第") + QString::number(i) + QStringLiteral("题：<br>&nbsp;") + upperFill + upper
         + QStringLiteral("<br>&nbsp;") + lowerFill + family + lower + QStringLiteral("<br>")
         + QStringLiteral("---------<br>")
         + field(add ? page::kOpen2 : page::kOpen3, page::kName4, i, s, add ? num(a) : num(a - b)) + page::kBreak2;
}

QString AddSubInequalityLine(QChar family, long i, long long a, long long b, const FieldStyle& s)
{
    const QString head = page::ProblemOpening(i);
    // The largest whole number that keeps B + ? < A, or A - ? > R.
    const bool add = isAddition(family);
    // For addition, B + ? < A has the largest answer A - B - 1; a = 12, b = 5 gives "5+? < 12"
    // with answer 6. For subtraction, A - ? > A - B has the largest answer B - 1.
    const QString largest = add ? num(a - b - 1) : num(b - 1);
    const QString known = add ? num(b) : num(a);
    const QString sign = add ? QStringLiteral("< ") : QStringLiteral("> ");
    const QString right = add ? num(a) : num(a - b);
    // After the visible field comes a hidden input named answer<i>, tagged with the same largest
    // value.
    return head + known + family + field(page::kOpen3, page::kNameQ, i, s, largest) + QLatin1Char(' ') + sign + right
         + QStringLiteral("<input name=answer") + QString::number(i) + QStringLiteral(" type=hidden size=7 tag=") + largest
         + QStringLiteral(">") + page::kBreak2;
}

QString AddSubLine(AddSubLayout layout, QChar family, long i, long long a, long long b, const FieldStyle& s)
{
    switch (layout) {
    case AddSubLayout::Vertical: return AddSubVerticalLine(family, i, a, b, s);
    case AddSubLayout::Inequality: return AddSubInequalityLine(family, i, a, b, s);
    case AddSubLayout::Plain: break;
    }
    // Plain is also what any layout value not listed above falls to.
    return AddSubPlainLine(family, i, a, b, s);
}

QString AddSubDecimalLine(QChar family, long i, double a, double b, double r, const FieldStyle& s)
{
    const QString head = page::ProblemOpening(i);
    // The addition line shows b + r = a, with r being a - b, so a is the answer.
    if (isAddition(family))
        return head + numbers::NumText(b) + QLatin1Char('+') + numbers::NumText(r) + QLatin1Char('=')
             + field(page::kOpen3, page::kName3, i, s, numbers::NumText(a)) + page::kBreak2;
    return head + numbers::NumText(a) + QLatin1Char('-') + numbers::NumText(b) + QLatin1Char('=')
         + field(page::kOpen3, page::kName3, i, s, numbers::NumText(r)) + page::kBreak2;
}
