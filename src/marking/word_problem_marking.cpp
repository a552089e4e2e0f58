#include "marking/answer_compare.h"
#include "marking/marking_rules.h"

namespace marking {

void MarkWordProblems(Context& c)
{
    c.count = 10;
    for (int i = 1; i <= 10; ++i) {
        dom::Node* field = c.element(QStringLiteral("answer") + QString::number(i));
        if (!field) continue;
        const QString tag = field->tag();
        const qsizetype bar = tag.indexOf(QLatin1Char('|'));
        // A tag without "|" is all answer; it then also serves as the explanation.
        const QString expected = bar < 0 ? tag : tag.left(bar);
        const QString explanation = bar < 0 ? tag : tag.mid(bar + 1);
        if (JudgeField(field, expected, field->value()) != Verdict::Right) {
            c.mark(field, QStringLiteral("(×，正确答案：") + explanation + QStringLiteral(")"));
        } else {
            c.mark(field, QStringLiteral("(√，正确答案：") + explanation + QStringLiteral(")"));
            c.score += 10;
        }
    }
    ScoreSummary(c);
}

} // namespace marking
