#include "window/marking_window.h"
#include "marking/answer_compare.h"
#include "marking/marking_rules.h"
#include "marking/twenty_four_expression.h"

namespace marking {

// Any way to 24 with the four cards counts, not only the ones the page lists, and each way
// once however many fields hold it; an empty field is no wrong answer. The page is right
// when some field holds a way and none a wrong one. A wrong field shows the way the page
// holds for it, and the ways listed follow the finish button as a pupil writes them. No points.
void MarkTwentyFour(Context& c)
{
    QStringList listed;
    QHash<QString, long> firstField; // each way found, and the field it is in first
    long wrong = 0;
    for (long i = 1;; ++i) {
        dom::Node* field = c.element(QStringLiteral("answer") + QString::number(i));
        if (!field) break;
        listed << field->tag();
        if (NormaliseAnswer(field->value()).isEmpty()) continue;
        if (!MakesTwentyFour(field->value(), c.f.twentyFour.cards)) {
            c.mark(field, QStringLiteral("(×，正确答案：") + PupilForm(field->tag()) + QStringLiteral(")"));
            ++wrong;
            continue;
        }
        // A way written again names the field that holds it first.
        const QString way = WayOfTyped(field->value());
        if (const auto first = firstField.constFind(way); first != firstField.cend()) {
            c.mark(field, QStringLiteral("(和第") + QString::number(*first) + QStringLiteral("个算式重复)"));
            continue;
        }
        c.mark(field, QStringLiteral("(√)"));
        firstField.insert(way, i);
    }
    const QStringList ways = DistinctPupilSolutions(listed);
    if (ways.isEmpty()) return;
    const auto right = firstField.size();
    QString verdict;
    if (wrong > 0)
        verdict = QStringLiteral("（×）有") + QString::number(wrong) + QStringLiteral("个算式不对")
                + (right > 0 ? QStringLiteral("，你找到了") + QString::number(right) + QStringLiteral("种方法。") : QStringLiteral("。"));
    else if (right > 0)
        verdict = QStringLiteral("（√）你找到了") + QString::number(right) + QStringLiteral("种方法！");
    else
        verdict = QStringLiteral("（×）你还没有写算式。");
    c.note(QStringLiteral("<br><br>") + verdict + QStringLiteral("<br><br>算出24的方法：<br>") + ways.join(QStringLiteral("＝24<br>"))
           + QStringLiteral("＝24"));
}

} // namespace marking
