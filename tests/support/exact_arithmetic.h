/*
 * Exact rational arithmetic used to check page answers: Q keeps reduced fractions, number() reads
 * decimal or fraction text, and Expression parses + - × ÷ with brackets by recursive descent,
 * recording each step it evaluates. chineseNumber reads Chinese numerals up to 亿.
 */
#pragma once
// Exact arithmetic for checking the answers pages hold: fractions, the numbers a page writes,
// and + - × ÷ with brackets, worked out afresh and independently of the program.
#include <QRegularExpression>
#include <QString>
#include <numeric>
#include <optional>
#include <vector>

namespace exact {

// An exact fraction.
struct Q {
    // Kept reduced with a positive denominator by of(), which operator== and operator< both rely
    // on.
    long long n = 0, d = 1;
    // Example: of(6, -4) flips the signs to -6/4, gcd 2, giving -3/2; of(0, 5) gives 0/1.
    static Q of(long long n, long long d = 1)
    {
        if (d < 0) n = -n, d = -d;
        const long long g = std::gcd(n < 0 ? -n : n, d);
        return {n / (g ? g : 1), d / (g ? g : 1)};
    }
    Q operator+(Q o) const { return of(n * o.d + o.n * d, d * o.d); }
    Q operator-(Q o) const { return of(n * o.d - o.n * d, d * o.d); }
    Q operator*(Q o) const { return of(n * o.n, d * o.d); }
    Q operator/(Q o) const { return of(n * o.d, d * o.n); }
    bool operator==(const Q& o) const { return n == o.n && d == o.d; }
    // Cross-multiplication keeps the correct order only because both denominators are positive.
    bool operator<(const Q& o) const { return n * o.d < o.n * d; }
    bool whole() const { return d == 1; }
};

inline QString show(Q q) { return q.d == 1 ? QString::number(q.n) : QStringLiteral("%1/%2").arg(q.n).arg(q.d); }

// "12", "3.75", "7/4"; nothing for any other text.
inline std::optional<Q> number(const QString& t)
{
    static const QRegularExpression dec(QStringLiteral("^(\\d+)(?:\\.(\\d+))?$")), frac(QStringLiteral("^(\\d+)/(\\d+)$"));
    // The fraction form is tried first; a decimal "3.75" becomes 375/100, which reduces to 15/4.
    if (const auto m = frac.match(t); m.hasMatch()) return Q::of(m.captured(1).toLongLong(), m.captured(2).toLongLong());
    const auto m = dec.match(t);
    if (!m.hasMatch()) return std::nullopt;
    long long scale = 1;
    // scale is 10 raised to the number of decimal digits, so "3.05" gives 305/100.
    for (qsizetype i = 0; i < m.captured(2).size(); ++i) scale *= 10;
    return Q::of(m.captured(1).toLongLong() * scale + m.captured(2).toLongLong(), scale);
}

// One step of a calculation: a op b.
struct Step {
    QChar op; // + - × ÷ (÷ with a remainder: %)
    Q a, b;
};

// + - × ÷ and brackets over whole numbers, decimals and fractions "p/q", every step kept.
class Expression {
public:
    // steps is borrowed and may be null, in which case nothing is recorded.
    explicit Expression(QString t, std::vector<Step>* steps = nullptr) : s(std::move(t)), steps(steps) {}
    std::optional<Q> value()
    {
        auto v = sum();
        // Text left over after a whole sum, such as an unmatched ")", makes the expression
        // invalid.
        return pos == s.size() ? v : std::nullopt;
    }

private:
    // sum calls product calls atom, so × and ÷ bind tighter; "2+3×4" records 3×4, then 2+12,
    // giving 14.
    std::optional<Q> sum()
    {
        auto v = product();
        while (v && pos < s.size() && (s[pos] == u'+' || s[pos] == u'-')) {
            const QChar op = s[pos++];
            const auto r = product();
            if (!r) return std::nullopt;
            record({op, *v, *r});
            v = op == u'+' ? *v + *r : *v - *r;
        }
        return v;
    }
    std::optional<Q> product()
    {
        auto v = atom();
        while (v && pos < s.size() && (s[pos] == QChar(0x00D7) || s[pos] == QChar(0x00F7) || s[pos] == u'\\')) {
            const QChar op = s[pos++];
            const auto r = atom();
            // A zero divisor fails for ÷ and for whole division; multiplying by zero is allowed.
            if (!r || (r->n == 0 && op != QChar(0x00D7))) return std::nullopt;
            // Backslash is whole-number division, recorded as '%' and truncated: "7\2" gives 3.
            if (op == u'\\') { // how many whole times
                if (!v->whole() || !r->whole()) return std::nullopt;
                record({u'%', *v, *r});
                v = Q::of(v->n / r->n);
                continue;
            }
            record({op, *v, *r});
            v = op == QChar(0x00D7) ? *v * *r : *v / *r;
        }
        return v;
    }
    std::optional<Q> atom()
    {
        if (pos < s.size() && s[pos] == u'(') {
            ++pos;
            auto v = sum();
            if (pos >= s.size() || s[pos] != u')') return std::nullopt;
            ++pos;
            return v;
        }
        const qsizetype from = pos;
        while (pos < s.size() && (s[pos].isDigit() || s[pos] == u'.' || s[pos] == u'/')) ++pos;
        return number(s.mid(from, pos - from));
    }
    void record(Step step)
    {
        if (steps) steps->push_back(step);
    }
    QString s;
    qsizetype pos = 0;
    std::vector<Step>* steps;
};

inline std::optional<Q> eval(const QString& t) { return Expression(t).value(); }

// 一百六十万零八百七十九 as a number.
inline long long chineseNumber(const QString& t)
{
    // Worked example: 一百六十 gives 160, 万 makes the total 1600000, and 零八百七十九 adds 879, giving
    // 1600879.
    static const QString digits = QStringLiteral("零一二三四五六七八九");
    long long total = 0, section = 0, digit = 0;
    for (QChar c : t) {
        if (digits.contains(c)) digit = digits.indexOf(c);
        else if (c == u'十') section += (digit ? digit : 1) * 10, digit = 0;
        else if (c == u'百') section += digit * 100, digit = 0;
        else if (c == u'千') section += digit * 1000, digit = 0;
        else if (c == u'万') total += (section + digit) * 10000, section = digit = 0;
        else if (c == u'亿') total = (total + section + digit) * 100000000, section = digit = 0;
    }
    return total + section + digit;
}

} // namespace exact
