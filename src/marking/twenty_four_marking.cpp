#include "window/main_window_state.h"
#include "marking/answer_compare.h"
#include "marking/marking_rules.h"
#include "marking/twenty_four_expression.h"

namespace marking {

// Any way to 24 with the four cards counts, not only the ones the page lists; an empty
// field is no wrong answer. The page is right when some field holds a way and none a
// wrong one. A wrong field shows the way the page holds for it, and the ways found
// follow the finish button as a pupil writes them. No points.
void MarkTwentyFour(Context& c)
{
    bool anyRight = false, anyWrong = false;
    QStringList listed;
    for (long i = 1;; ++i) {
        dom::Node* field = c.element(QStringLiteral("answer") + QString::number(i));
        if (!field) break;
        listed << field->tag();
        if (NormaliseAnswer(field->value()).isEmpty()) continue;
        if (MakesTwentyFour(field->value(), c.f.twentyFour.cards)) {
            c.mark(field, QStringLiteral("(√)"));
            anyRight = true;
        } else {
            c.mark(field, QStringLiteral("(×，正确答案：") + PupilForm(field->tag()) + QStringLiteral(")"));
            anyWrong = true;
        }
    }
    const QStringList ways = DistinctPupilSolutions(listed);
    if (ways.isEmpty()) return;
    c.note((anyRight && !anyWrong ? QStringLiteral("<br><br>（√）") : QStringLiteral("<br><br>（×）"))
           + QStringLiteral("<br><br>算出24的方法：<br>") + ways.join(QStringLiteral("＝24<br>")) + QStringLiteral("＝24"));
}

} // namespace marking
