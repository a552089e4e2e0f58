#include "base/number_helpers.h"
#include "marking/answer_compare.h"
#include "marking/marking_rules.h"

namespace marking {

// The page on screen decides the count and the layout: a page capped below the
// problem count, or drawn before an option or layout button changed, is marked as drawn.
void MarkFieldPerProblem(Context& c)
{
    std::vector<dom::Node*> fields;
    for (long i = 1;; ++i) {
        dom::Node* field = c.element(QStringLiteral("answer") + QString::number(i));
        if (!field) break;
        fields.push_back(field);
    }
    const long n = static_cast<long>(fields.size());
    // A page without answer fields (a page of shown answers) has nothing to score.
    if (n == 0) return;
    c.count = n;
    // The score is the share of right answers: 100 / n points each on a page of 10, 20 or
    // 50 problems, and a page of any other length with every answer right still scores 100.
    long right = 0;
    for (long i = 1; i <= n; ++i) {
        dom::Node* field = fields[static_cast<size_t>(i - 1)];
        // On an inequality page the child types into the visible "Qanswer" field.
        dom::Node* typedInto = c.element(QStringLiteral("Qanswer") + QString::number(i));
        const QString typed = (typedInto ? typedInto : field)->value();
        const QString expected = field->tag();
        const Verdict verdict = JudgeField(typedInto ? typedInto : field, expected, typed, c.forms);
        if (verdict != Verdict::Right) {
            c.mark(field, WrongMarkOfField(typedInto ? typedInto : field, verdict, expected, typed, c.forms));
        } else {
            c.mark(field, QStringLiteral("(√)"));
            ++right;
        }
    }
    c.score = static_cast<qint32>(numbers::BankersRound(100.0 * static_cast<double>(right) / static_cast<double>(n)));
    ScoreSummary(c);
}

} // namespace marking
