#include "common/main_window_state.h"
#include "marking/marking_rules.h"
#include "pages/expression_eval.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace marking {

namespace {

// Only numbers, the four operations and brackets; no signs in front of a number, so
// a card cannot be turned negative.
bool usesEachCardOnce(const QString& expression, QStringList cards)
{
    QStringList numbers;
    QString number;
    bool operandExpected = true;
    for (const QChar ch : expression) {
        if (ch.isDigit() && ch.unicode() < 128) {
            number += ch;
            continue;
        }
        if (!number.isEmpty()) {
            numbers << number;
            number.clear();
            operandExpected = false;
        }
        if (ch == QLatin1Char(' ')) continue;
        if (ch == QLatin1Char('(')) {
            if (!operandExpected) return false;
            continue;
        }
        if (ch == QLatin1Char(')')) {
            if (operandExpected) return false;
            continue;
        }
        if (QStringLiteral("+-*/").contains(ch)) {
            if (operandExpected) return false;
            operandExpected = true;
            continue;
        }
        return false;
    }
    if (!number.isEmpty()) numbers << number;
    for (QString& card : cards) card = QString::number(card.trimmed().toInt());
    std::sort(numbers.begin(), numbers.end());
    std::sort(cards.begin(), cards.end());
    return numbers == cards;
}

bool makesTwentyFour(QString typed, const std::array<QString, 4>& cards)
{
    typed.replace(QStringLiteral("×"), QStringLiteral("*"));
    typed.replace(QStringLiteral("÷"), QStringLiteral("/"));
    // Full-width signs, as a Chinese input method types them.
    typed.replace(QStringLiteral("＋"), QStringLiteral("+"));
    typed.replace(QStringLiteral("－"), QStringLiteral("-"));
    typed.replace(QStringLiteral("＊"), QStringLiteral("*"));
    typed.replace(QStringLiteral("／"), QStringLiteral("/"));
    typed.replace(QStringLiteral("（"), QStringLiteral("("));
    typed.replace(QStringLiteral("）"), QStringLiteral(")"));
    if (!usesEachCardOnce(typed, QStringList(cards.begin(), cards.end()))) return false;
    bool ok = false;
    const double value = EvalExpression(typed, &ok);
    // Four cards up to 10 give fractions with small denominators: any value that is not
    // 24 lies far further from it than the rounding of the division.
    return ok && std::abs(value - 24.0) < 1e-9;
}

} // namespace

// Any way to 24 with the four cards counts, not only the ones the page lists; a wrong
// field shows the way the page holds for it. No points.
void MarkTwentyFour(Context& c)
{
    for (long i = 1;; ++i) {
        dom::Node* field = c.element(QStringLiteral("answer") + QString::number(i));
        if (!field) break;
        if (makesTwentyFour(field->value(), c.f.twentyFour.cards)) c.mark(field, QStringLiteral("(√)"));
        else c.mark(field, QStringLiteral("(×，正确答案：") + field->tag() + QStringLiteral(")"));
    }
}

} // namespace marking
