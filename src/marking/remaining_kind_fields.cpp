#include "base/number_helpers.h"
#include "marking/answer_compare.h"
#include "marking/marking_rules.h"
#include "marking/two_field_marking.h"

#include <utility>
#include <vector>

namespace marking {

namespace {

QString numbered(const QString& name, long i) { return name + QString::number(i); }

// The unit the page writes directly behind a field ("元", "小时", ...): the first word
// of the text that follows it, so the wrong mark reads like the problem line.
QString unitBehind(const dom::Node* field)
{
    const dom::Node* parent = field ? field->parent() : nullptr;
    if (!parent) return QString();
    const auto& siblings = parent->children();
    for (size_t k = 0; k + 1 < siblings.size(); ++k) {
        if (siblings[k].get() != field) continue;
        const dom::Node* next = siblings[k + 1].get();
        if (next->kind() != dom::Node::Kind::Text) return QString();
        const QString text = next->data().trimmed();
        const qsizetype blank = text.indexOf(QLatin1Char(' '));
        return blank < 0 ? text : text.left(blank);
    }
    return QString();
}

// Fraction pages: numerator "answerup" i over denominator "answerdown" i; one result
// per fraction, both parts must match. The mark goes into the row's wide note cell
// "fenshupl" i, where it reads well; a row without one has it behind the denominator.
void markFractionPairs(Context& c)
{
    std::vector<std::pair<dom::Node*, dom::Node*>> fractions;
    for (long i = 1;; ++i) {
        dom::Node* up = c.element(numbered(QStringLiteral("answerup"), i));
        dom::Node* down = c.element(numbered(QStringLiteral("answerdown"), i));
        if (!up || !down) break;
        fractions.emplace_back(up, down);
    }
    const auto n = static_cast<long>(fractions.size());
    c.count = n;
    long rightCount = 0;
    for (long i = 1; i <= n; ++i) {
        const auto& [up, down] = fractions[static_cast<size_t>(i - 1)];
        // The two fields read as one fraction, so 2/4 meets 1/2 wherever the page allows it.
        const QString expected = up->tag() + QStringLiteral("/") + down->tag();
        const QString typed = NormaliseAnswer(up->value()) + QStringLiteral("/") + NormaliseAnswer(down->value());
        const Verdict verdict = JudgeField(up, expected, typed, c.forms);
        const bool right = verdict == Verdict::Right;
        const QString mark = right ? QStringLiteral("(√)") : WrongMarkOfField(up, verdict, expected, typed, c.forms);
        if (right) ++rightCount;
        if (dom::Node* cell = c.element(numbered(QStringLiteral("fenshupl"), i)))
            cell->setInnerHTML(QStringLiteral("&nbsp;&nbsp;") + mark.toHtmlEscaped());
        else
            c.mark(down, mark);
    }
    // The share of the page's own problems answered right: a page that draws fewer problems
    // than asked scores 100 with every answer right.
    if (n > 0) c.score = static_cast<qint32>(numbers::BankersRound(100.0 * static_cast<double>(rightCount) / static_cast<double>(n)));
    ScoreSummary(c);
}

} // namespace

// A page holds one kind of answer field; lessons, example pages and show-answer pages
// hold none and are not scored.
bool MarkPageFields(Context& c)
{
    if (c.element(QStringLiteral("answer1"))) {
        MarkFieldPerProblem(c);
        return true;
    }
    if (dom::Node* left = c.element(QStringLiteral("answerleft1"))) {
        dom::Node* right = c.element(QStringLiteral("answerright1"));
        if (!right) return false;
        MarkTwoFieldProblems(c, {0, 0, unitBehind(left), unitBehind(right)});
        return true;
    }
    if (c.element(QStringLiteral("answerup1")) && c.element(QStringLiteral("answerdown1"))) {
        markFractionPairs(c);
        return true;
    }
    return false;
}

} // namespace marking
