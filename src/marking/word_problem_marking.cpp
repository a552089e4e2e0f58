#include "base/number_helpers.h"
#include "marking/answer_compare.h"
#include "marking/marking_rules.h"

namespace marking {

// Ten problems of ten points; a page whose questions of two parts hold a field per part
// has more fields than ten, and each field is marked, a share of the hundred points.
void MarkWordProblems(Context& c)
{
    long n = 10;
    while (c.element(QStringLiteral("answer") + QString::number(n + 1))) ++n;
    c.count = n;
    long right = 0;
    for (long i = 1; i <= n; ++i) {
        dom::Node* field = c.element(QStringLiteral("answer") + QString::number(i));
        if (!field) continue;
        const QString tag = field->tag();
        const qsizetype bar = tag.indexOf(QLatin1Char('|'));
        // A tag without "|" is all answer; it then also serves as the explanation.
        const QString expected = bar < 0 ? tag : tag.left(bar);
        // The templates calculate with * and /; the child reads × and ÷, as on the page.
        QString explanation = bar < 0 ? tag : tag.mid(bar + 1);
        explanation.replace(QLatin1Char('*'), QChar(0x00D7)).replace(QLatin1Char('/'), QChar(0x00F7));
        if (JudgeField(field, expected, field->value(), c.forms) != Verdict::Right) {
            c.mark(field, QStringLiteral("(×，正确答案：") + explanation + QStringLiteral(")"));
        } else {
            c.mark(field, QStringLiteral("(√，正确答案：") + explanation + QStringLiteral(")"));
            ++right;
        }
    }
    c.score = n == 10 ? static_cast<qint32>(10 * right)
                      : static_cast<qint32>(numbers::BankersRound(100.0 * static_cast<double>(right) / static_cast<double>(n)));
    ScoreSummary(c);
}

} // namespace marking
