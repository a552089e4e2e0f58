#include "pages/word_problem_template.h"

#include "base/random_source.h"
#include "base/number_helpers.h"
#include "pages/arithmetic_routines.h"
#include "pages/expression_eval.h"

#include <algorithm>
#include <cmath>

namespace {

// An even draw is retried; a range holding two or more whole numbers finds one long
// before this, a range of one odd number never does.
constexpr int kEvenTries = 200;

struct Drawn {
    bool found = false; // the token is in the line
    bool drawn = false; // and a value came of it
    double value = 0;
};

double drawBetween(double a, double b, RandomSource& rnd)
{
    return numbers::Int(a + (b - a) * rnd.next());
}

// The token opening at `start` ("(x=", "(y=", "(l=", "(y=x*"), up to its first ")".
// `numberFrom` is where A begins. Separators other than `allowed` leave it undrawn,
// as does a separator that lies outside the token.
Drawn drawToken(QString& line, qsizetype start, qsizetype numberFrom, const QString& allowed,
                RandomSource& rnd, double factor = 1)
{
    Drawn d;
    const qsizetype close = line.indexOf(QLatin1Char(')'), start);
    if (close < 0) return d;
    d.found = true;
    const QString token = line.mid(start, close - start + 1);
    QChar sep;
    for (QChar c : allowed) {
        if (token.contains(c)) { sep = c; break; }
    }
    if (sep.isNull()) return d;
    const qsizetype at = line.indexOf(sep, start);
    if (at < numberFrom || at > close) return d;
    const double a = numbers::Val(line.mid(numberFrom, at - numberFrom));
    const double b = numbers::Val(line.mid(at + 1, close - at - 1));
    double v = drawBetween(a, b, rnd);
    if (sep == QLatin1Char('#')) {
        int tries = 1;
        while (std::fmod(v, 2.0) != 0 && tries++ < kEvenTries) v = drawBetween(a, b, rnd);
        if (std::fmod(v, 2.0) != 0) return d;
    }
    d.drawn = true;
    d.value = v * factor;
    line.replace(token, numbers::NumText(d.value));
    return d;
}

const QString kZ = QStringLiteral("(z=");

// A remainder is taken of Longs: a value beyond one gives no problem.
bool fitsLong(double v) { return v >= -2147483648.0 && v <= 2147483647.0; }

} // namespace

bool IsWordProblemLine(const QString& line)
{
    const qsizetype x = line.indexOf(QStringLiteral("(x="));
    return x >= 0 && line.indexOf(QLatin1Char(')'), x) >= 0 && line.indexOf(kZ) >= 0;
}

std::optional<WordProblem> FillWordProblem(const QString& source, RandomSource& rnd)
{
    if (!IsWordProblemLine(source)) return std::nullopt;
    QString line = source;

    const qsizetype xAt = line.indexOf(QStringLiteral("(x="));
    const Drawn x = drawToken(line, xAt, xAt + 3, QStringLiteral("_#"), rnd);

    Drawn y;
    if (line.contains(QStringLiteral("y=x*"))) {
        const qsizetype at = line.indexOf(QStringLiteral("(y=x*"));
        if (at >= 0 && x.drawn) y = drawToken(line, at, at + 5, QStringLiteral("_"), rnd, x.value);
        else if (at >= 0) y.found = true;
    } else {
        const qsizetype at = line.indexOf(QStringLiteral("(y="));
        if (at >= 0) y = drawToken(line, at, at + 3, QStringLiteral("_#"), rnd);
    }

    Drawn l;
    if (y.found) {
        const qsizetype at = line.indexOf(QStringLiteral("(l="));
        if (at >= 0) l = drawToken(line, at, at + 3, QStringLiteral("_"), rnd);
    }

    const qsizetype zAt = line.indexOf(kZ);
    const qsizetype last = line.lastIndexOf(QLatin1Char(')'));
    if (zAt < 0 || last < zAt + 3) return std::nullopt;
    const QString zToken = line.mid(zAt, last - zAt + 1);

    WordProblem p;
    if (line.contains(QStringLiteral("qiuu"))) {
        if (!x.drawn || !y.drawn || !fitsLong(x.value) || !fitsLong(y.value)) return std::nullopt;
        p.answer = numbers::ModText(static_cast<long>(x.value), static_cast<long>(y.value));
        // The question mark is full-width as the child reads it; a half-width one still works.
        const qsizetype question = std::max(line.lastIndexOf(QLatin1Char('?')), line.lastIndexOf(QChar(0xFF1F)));
        if (p.answer.isEmpty() || question <= last) return std::nullopt;
        p.unit = line.mid(last + 1, question - last - 1);
        p.explanation = numbers::NumText(x.value) + QStringLiteral("除以") + numbers::NumText(y.value)
                      + QStringLiteral("的余数=") + p.answer + p.unit;
    } else {
        QString expr = line.mid(zAt + 3, last - zAt - 3);
        // Only drawn letters are put in; a letter left over makes the evaluator refuse.
        if (x.drawn) expr.replace(QLatin1Char('x'), numbers::NumText(x.value));
        if (y.drawn) expr.replace(QLatin1Char('y'), numbers::NumText(y.value));
        if (l.drawn) expr.replace(QLatin1Char('l'), numbers::NumText(l.value));
        bool ok = false;
        const double v = EvalExpression(expr, &ok);
        if (!ok) return std::nullopt;
        p.answer = numbers::NumText(v);
        QString unit = line.mid(last + 1, 1);
        if (unit == QStringLiteral("千")) unit = line.mid(last + 1, 2);
        else if (unit == QStringLiteral("平")) {
            unit = line.mid(last + 1, 3);
            if (unit != QStringLiteral("平方米")) unit = line.mid(last + 1, 4);
        }
        p.unit = unit;
        p.explanation = expr + QLatin1Char('=') + p.answer + p.unit;
    }
    line.replace(zToken, QStringLiteral("多少"));
    p.text = line;
    return p;
}
