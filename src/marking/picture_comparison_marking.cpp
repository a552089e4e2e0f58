#include "marking/answer_compare.h"
#include "marking/marking_rules.h"

namespace marking {

// One answer, no points and no score line.
void MarkPictureComparison(Context& c)
{
    dom::Node* field = c.element(QStringLiteral("bj"));
    if (!field) return;
    if (JudgeField(field, field->tag(), field->value(), c.forms) != Verdict::Right) c.mark(field, QStringLiteral("(×，正确答案：") + field->tag() + QStringLiteral(")"));
    else c.mark(field, QStringLiteral("(√)"));
}

} // namespace marking
