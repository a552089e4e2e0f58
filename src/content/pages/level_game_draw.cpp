#include "pages/level_game_draw.h"

#include "base/random_source.h"

#include <algorithm>

namespace levelgame {

namespace {
// No separator between the operands: (19, 11) and (191, 1) share a key, as intended.
QString pairKey(long long a, long long b)
{
    return QStringLiteral("|") + QString::number(a) + QString::number(b) + QStringLiteral("|");
}

// Whether a pair the draw may give is still unasked in this attempt. When none is
// left the draw allows a repeat instead of drawing for ever.
bool freePairLeft(int op, long top, const QString& history)
{
    if (op < 2) {
        for (long a = 2; a < top; ++a)
            for (long b = 1; b < a; ++b)
                if (!history.contains(pairKey(a, b))) return true;
        return false;
    }
    for (long a = 1; a <= 9; ++a)
        for (long b = 1; b <= 9; ++b)
            if (a * b <= top && !history.contains(pairKey(a, b))) return true;
    return false;
}
} // namespace

Question DrawQuestion(RandomSource& rnd, int op, long bound, QString& history)
{
    // Bounds below these leave no pair to draw at all.
    const long top = op < 2 ? std::max(bound, 3L) : std::max(bound, 1L);
    const bool avoidRepeats = freePairLeft(op, top, history);
    long long a = 0, b = 0;
    for (;;) {
        if (op < 2) {
            a = rnd.draw(top - 2, 2);
            b = rnd.draw(a - 1, 1);
        } else {
            a = rnd.draw(9, 1);
            b = rnd.draw(9, 1);
        }
        const QString key = pairKey(a, b);
        if (avoidRepeats && history.contains(key)) continue;
        history += key;
        // A product over the bound is drawn again; its key stays in the history.
        if (op >= 2 && a * b > top) continue;
        break;
    }
    const QString A = QString::number(a), B = QString::number(b);
    switch (op) {
    case 0: return {A + QStringLiteral("+") + B + QStringLiteral("="), static_cast<long>(a + b)};
    case 1: return {QString::number(a + b) + QStringLiteral("-") + B + QStringLiteral("="), static_cast<long>(a)};
    case 2: return {A + QStringLiteral("×") + B + QStringLiteral("="), static_cast<long>(a * b)};
    default: return {QString::number(a * b) + QStringLiteral("÷") + B + QStringLiteral("="), static_cast<long>(a)};
    }
}

QString AnswerRadios(RandomSource& rnd, long answer)
{
    const long r = static_cast<long>(rnd.draw(4, 0));
    QString html;
    for (int k = 0; k < 4; ++k) {
        const QString c = QString::number(answer - r + k);
        // R1 carries two blanks before its name.
        html += (k == 0 ? QStringLiteral("<input type=radio  name=R1 value=V1 tag=")
                        : QStringLiteral("<input type=radio name=R%1 value=V1 tag=").arg(k + 1))
              + c + QStringLiteral(">") + c + QStringLiteral("&nbsp;&nbsp;");
    }
    return html;
}

} // namespace levelgame
