#include "pages/twenty_four_search.h"

#include <limits>
#include <numeric>

namespace twentyfour {

namespace {
Fraction undefinedValue(std::int64_t sign = 0) { return {sign, 0, false}; }

// num/den in lowest terms with a positive denominator; den is never 0 here.
Fraction make(std::int64_t num, std::int64_t den)
{
    if (den < 0) {
        if (num == std::numeric_limits<std::int64_t>::min() || den == std::numeric_limits<std::int64_t>::min()) return undefinedValue();
        num = -num;
        den = -den;
    }
    const std::int64_t g = std::gcd(num, den);
    if (g > 1) { num /= g; den /= g; }
    return {num, den, true};
}

// a*b + c*d, or an undefined value when it does not fit: far beyond anything small cards make.
bool mulAdd(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d, std::int64_t& out)
{
    std::int64_t p = 0, q = 0;
    return !__builtin_mul_overflow(a, b, &p) && !__builtin_mul_overflow(c, d, &q) && !__builtin_add_overflow(p, q, &out);
}

QString cardText(int c)
{
    static const QString kSmall[] = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                     QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                                     QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10")};
    return c >= 0 && c <= 10 ? kSmall[c] : QString::number(c);
}

bool isTwentyFour(const Fraction& v) { return v.isWhole(24); }
} // namespace

double Fraction::toDouble() const
{
    if (defined) return static_cast<double>(num) / static_cast<double>(den);
    if (num > 0) return std::numeric_limits<double>::infinity();
    if (num < 0) return -std::numeric_limits<double>::infinity();
    return std::numeric_limits<double>::quiet_NaN();
}

Fraction add(const Fraction& a, const Fraction& b)
{
    std::int64_t num = 0, den = 0;
    if (!a.defined || !b.defined || !mulAdd(a.num, b.den, b.num, a.den, num) || __builtin_mul_overflow(a.den, b.den, &den))
        return undefinedValue();
    return make(num, den);
}

Fraction sub(const Fraction& a, const Fraction& b)
{
    std::int64_t num = 0, den = 0;
    if (!a.defined || !b.defined || b.num == std::numeric_limits<std::int64_t>::min()
        || !mulAdd(a.num, b.den, -b.num, a.den, num) || __builtin_mul_overflow(a.den, b.den, &den))
        return undefinedValue();
    return make(num, den);
}

Fraction mul(const Fraction& a, const Fraction& b)
{
    std::int64_t num = 0, den = 0;
    if (!a.defined || !b.defined || __builtin_mul_overflow(a.num, b.num, &num) || __builtin_mul_overflow(a.den, b.den, &den))
        return undefinedValue();
    return make(num, den);
}

// A zero divisor gives no value; its sign is kept only to report it as floating division would.
Fraction div(const Fraction& a, const Fraction& b)
{
    if (!a.defined || !b.defined) return undefinedValue();
    if (b.num == 0) return undefinedValue(a.num > 0 ? 1 : (a.num < 0 ? -1 : 0));
    std::int64_t num = 0, den = 0;
    if (__builtin_mul_overflow(a.num, b.den, &num) || __builtin_mul_overflow(a.den, b.num, &den)) return undefinedValue();
    return make(num, den);
}

void Combinations::combine(const Fraction& x, const Fraction& y)
{
    values[0] = add(x, y);
    values[1] = sub(x, y);
    values[2] = sub(y, x);
    values[3] = mul(x, y);
    values[4] = div(x, y);
    values[5] = div(y, x);
}

QString Combinations::Text(int k, const QString& x, const QString& y)
{
    static constexpr char16_t kOps[] = {u'+', u'-', u'-', u'*', u'/', u'/'};
    const bool swapped = k == 2 || k == 5;
    const QString& left = swapped ? y : x;
    const QString& right = swapped ? x : y;
    QString s;
    s.reserve(left.size() + right.size() + 3);
    s += u'(';
    s += left;
    s += QChar(kOps[k]);
    s += right;
    s += u')';
    return s;
}

void Search::keep(const QString& text)
{
    if (seen_.contains(text)) return;
    seen_.insert(text);
    found.append(text);
}

// The card is always the left operand of the later steps: with card 3 and (1+2),
// row 0 is (3+(1+2)) and row 2 is ((1+2)-3).
void Search::ppp(int a1, int a2, int a3, int a4)
{
    const Fraction c3 = Fraction::whole(a3), c4 = Fraction::whole(a4);
    const QString s1 = cardText(a1), s2 = cardText(a2), s3 = cardText(a3), s4 = cardText(a4);
    first.combine(Fraction::whole(a1), Fraction::whole(a2));
    first.setTexts(s1, s2);
    for (int i = 0; i < 6; ++i) {
        triple.combine(c3, first.values[i]);
        for (int j = 0; j < 6; ++j) {
            quad.combine(c4, triple.values[j]);
            for (int k = 0; k < 6; ++k)
                if (isTwentyFour(quad.values[k]))
                    keep(Combinations::Text(k, s4, Combinations::Text(j, s3, first.expr(i))));
        }
    }
    // The rows as the last candidates left them.
    triple.setTexts(s3, first.expr(5));
    quad.setTexts(s4, triple.expr(5));
}

// A zero pair makes only its divisions undefined: in sums, differences and products it
// still counts as 0, in this combination and in all later ones.
void Search::qqq(int a1, int a2, int a3, int a4)
{
    first.combine(Fraction::whole(a1), Fraction::whole(a2));
    first.setTexts(cardText(a1), cardText(a2));
    second.combine(Fraction::whole(a3), Fraction::whole(a4));
    second.setTexts(cardText(a3), cardText(a4));
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 6; ++j) {
            pairOfPairs.combine(first.values[i], second.values[j]);
            for (int k = 0; k < 6; ++k)
                if (isTwentyFour(pairOfPairs.values[k])) keep(Combinations::Text(k, first.expr(i), second.expr(j)));
        }
    }
    pairOfPairs.setTexts(first.expr(5), second.expr(5));
}

void Search::run(const std::array<int, 4>& c)
{
    found.clear();
    seen_.clear();
    // Every unordered pair of cards leads once, with both orders of the other two.
    static constexpr int kOrders[12][4] = {
        {0, 1, 2, 3}, {0, 1, 3, 2}, {0, 2, 1, 3}, {0, 2, 3, 1}, {0, 3, 1, 2}, {0, 3, 2, 1},
        {1, 2, 3, 0}, {1, 2, 0, 3}, {1, 3, 0, 2}, {1, 3, 2, 0}, {2, 3, 1, 0}, {2, 3, 0, 1},
    };
    for (const auto& o : kOrders) ppp(c[o[0]], c[o[1]], c[o[2]], c[o[3]]);
    qqq(c[0], c[1], c[2], c[3]);
    // The other two ways to pair the cards find what the first pairing cannot
    // (1 1 2 7: (1+2)*(1+7)); their findings follow, and the rows keep the first pairing's.
    const Combinations firstPair = first, secondPair = second, pairs = pairOfPairs;
    qqq(c[0], c[2], c[1], c[3]);
    qqq(c[0], c[3], c[1], c[2]);
    first = firstPair;
    second = secondPair;
    pairOfPairs = pairs;
}

QStringList Solve(const std::array<int, 4>& cards)
{
    Search s;
    s.run(cards);
    return s.found;
}

} // namespace twentyfour
