#include "marking/two_field_marking.h"

#include "base/number_helpers.h"
#include "marking/answer_compare.h"
#include "marking/marking_rules.h"

#include <utility>
#include <vector>

namespace marking {

// The page on screen decides the count, as for the one-field pages: a page drawn
// before the problem count changed is marked as drawn, and every page of all right
// answers scores 100.
void MarkTwoFieldProblems(Context& c, const TwoFieldKind& kind)
{
    std::vector<std::pair<dom::Node*, dom::Node*>> problems;
    for (long i = 1; kind.maxProblems == 0 || i <= kind.maxProblems; ++i) {
        dom::Node* left = c.element(QStringLiteral("answerleft") + QString::number(i));
        dom::Node* right = c.element(QStringLiteral("answerright") + QString::number(i));
        if (!left || !right) break;
        problems.emplace_back(left, right);
    }
    const auto count = static_cast<long>(problems.size());
    c.count = count;
    long answeredRight = 0;

    for (const auto& [left, right] : problems) {
        // One wrong field makes the whole problem wrong; the mark shows both answers.
        const bool answered = kind.accepts ? kind.accepts(left->tag(), right->tag(), left->value(), right->value())
                                         : JudgeField(left, left->tag(), left->value(), c.forms) == Verdict::Right
                                             && JudgeField(right, right->tag(), right->value(), c.forms) == Verdict::Right;
        if (answered) {
            c.mark(right, QStringLiteral("(√)"));
            ++answeredRight;
        } else {
            c.mark(right, QStringLiteral("(×，正确答案：") + left->tag() + kind.between + right->tag() + kind.after + QStringLiteral(")"));
        }
    }
    // Fixed points a problem, or the share of the page's own problems answered right.
    if (kind.points > 0) c.score = kind.points * static_cast<qint32>(answeredRight);
    else if (count > 0) c.score = static_cast<qint32>(numbers::BankersRound(100.0 * static_cast<double>(answeredRight) / static_cast<double>(count)));
    ScoreSummary(c);
}

namespace {
// A factor of the rhyme as typed: one digit 1 to 9 (full width or with blanks), nothing else.
int rhymeFactor(const QString& typed)
{
    const QString s = NormaliseAnswer(typed);
    return s.size() == 1 && s[0] >= QLatin1Char('1') && s[0] <= QLatin1Char('9') ? s[0].digitValue() : 0;
}
} // namespace

bool RhymePairAnswers(const QString& leftTag, const QString& rightTag, const QString& left, const QString& right)
{
    const int a = rhymeFactor(left), b = rhymeFactor(right);
    const int tagA = rhymeFactor(leftTag), tagB = rhymeFactor(rightTag);
    // Tags outside the rhyme are compared as any answer is.
    if (tagA == 0 || tagB == 0) return AnswerIsRight(leftTag, left) && AnswerIsRight(rightTag, right);
    return a > 0 && b > 0 && a <= b && a * b == tagA * tagB;
}

// The two factors of a product from the multiplication rhyme, smaller first.
void MarkReverseMultiplication(Context& c)
{
    MarkTwoFieldProblems(c, {10, 10, QStringLiteral("×"), QString(), RhymePairAnswers});
}

} // namespace marking
