#include "pages/twenty_four_search.h"

#include <QVarLengthArray>
#include <algorithm>
#include <bit>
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

void Search::keep(std::u16string_view text)
{
    if (seen_.contains(text)) return;
    found.append(QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size())));
    const QString& kept = found.constLast();
    seen_.insert({reinterpret_cast<const char16_t*>(kept.utf16()), size_t(kept.size())});
}

namespace {
// A value of the search as a plain num/den, never reduced: with cards of at most
// kQuickCardLimit, three steps stay far inside 64 bits (at most 8 M^4 either way, and
// 24 times that is compared), so a candidate is tested by cross-multiplying. den > 0;
// den == 0 marks a division by zero, with num holding the sign of the dividend.
constexpr std::int64_t kQuickCardLimit = 10000;

struct Quick {
    std::int64_t num = 0;
    std::int64_t den = 1;

    static Quick whole(int n) { return {n, 1}; }
    bool isTwentyFour() const { return den != 0 && num == 24 * den; }
    Fraction exact() const { return den != 0 ? make(num, den) : undefinedValue(num); }
};

Quick add(Quick a, Quick b) { return a.den && b.den ? Quick{a.num * b.den + b.num * a.den, a.den * b.den} : Quick{0, 0}; }
Quick sub(Quick a, Quick b) { return a.den && b.den ? Quick{a.num * b.den - b.num * a.den, a.den * b.den} : Quick{0, 0}; }
Quick mul(Quick a, Quick b) { return a.den && b.den ? Quick{a.num * b.num, a.den * b.den} : Quick{0, 0}; }
Quick div(Quick a, Quick b)
{
    if (!a.den || !b.den) return {0, 0};
    if (b.num == 0) return {a.num > 0 ? 1 : (a.num < 0 ? -1 : 0), 0};
    const std::int64_t num = a.num * b.den, den = a.den * b.num;
    return den < 0 ? Quick{-num, -den} : Quick{num, den};
}

// Beyond the limit the exact, overflow-checked fractions do the work.
struct Checked : Fraction {
    Checked() = default;
    Checked(const Fraction& f) : Fraction(f) {}
    static Checked whole(int n) { return Fraction::whole(n); }
    bool isTwentyFour() const { return isWhole(24); }
    Fraction exact() const { return *this; }
};
Checked add(Checked a, Checked b) { return twentyfour::add(a, b); }
Checked sub(Checked a, Checked b) { return twentyfour::sub(a, b); }
Checked mul(Checked a, Checked b) { return twentyfour::mul(a, b); }
Checked div(Checked a, Checked b) { return twentyfour::div(a, b); }

template<class V> using Row = std::array<V, 6>;

template<class V> Row<V> combine(V x, V y) { return {add(x, y), sub(x, y), sub(y, x), mul(x, y), div(x, y), div(y, x)}; }

// Bit k set when combination k of x and y is 24.
template<class V> unsigned twentyFourMask(V x, V y)
{
    const Row<V> r = combine(x, y);
    unsigned mask = 0;
    for (int k = 0; k < 6; ++k)
        if (r[k].isTwentyFour()) mask |= 1u << k;
    return mask;
}

// The last step only asks "is it 24?": cross-multiplied, with no fraction made.
unsigned twentyFourMask(Quick a, Quick b)
{
    if (!a.den || !b.den) return 0;
    const std::int64_t p = a.num * b.den, q = b.num * a.den, t = 24 * a.den * b.den;
    return unsigned(p + q == t) | unsigned(p - q == t) << 1 | unsigned(q - p == t) << 2 | unsigned(a.num * b.num == t) << 3
         | unsigned(b.num != 0 && p == 24 * q) << 4 | unsigned(a.num != 0 && q == 24 * p) << 5;
}

template<class V> void publish(const Row<V>& values, Combinations& row)
{
    for (int k = 0; k < 6; ++k) row.values[k] = values[k].exact();
}

// A solution text is written into a buffer on the stack: most candidates repeat one
// already found, and those need no string of their own.
using TextBuffer = QVarLengthArray<char16_t, 64>;

std::u16string_view view(const QString& s) { return {reinterpret_cast<const char16_t*>(s.utf16()), size_t(s.size())}; }
std::u16string_view view(const TextBuffer& b) { return {b.constData(), size_t(b.size())}; }

void writeText(TextBuffer& out, int k, std::u16string_view x, std::u16string_view y)
{
    static constexpr char16_t kOps[] = {u'+', u'-', u'-', u'*', u'/', u'/'};
    const bool swapped = k == 2 || k == 5;
    const std::u16string_view left = swapped ? y : x, right = swapped ? x : y;
    out.clear();
    out.append(u'(');
    out.append(left.data(), qsizetype(left.size()));
    out.append(kOps[k]);
    out.append(right.data(), qsizetype(right.size()));
    out.append(u')');
}

// Four cards in the order one shape takes them, with their texts.
struct Deal {
    std::array<int, 4> value;
    std::array<QString, 4> text;
};

Deal deal(int a1, int a2, int a3, int a4) { return {{a1, a2, a3, a4}, {cardText(a1), cardText(a2), cardText(a3), cardText(a4)}}; }

// The card is always the left operand of the later steps: with card 3 and (1+2),
// row 0 is (3+(1+2)) and row 2 is ((1+2)-3).
template<class V> void sequential(Search& s, const Deal& d)
{
    const V c3 = V::whole(d.value[2]), c4 = V::whole(d.value[3]);
    const Row<V> first = combine(V::whole(d.value[0]), V::whole(d.value[1]));
    TextBuffer inner, middle, outer;
    for (int i = 0; i < 6; ++i) {
        const Row<V> triple = combine(c3, first[i]);
        for (int j = 0; j < 6; ++j)
            for (unsigned mask = twentyFourMask(c4, triple[j]); mask; mask &= mask - 1) {
                writeText(inner, i, view(d.text[0]), view(d.text[1]));
                writeText(middle, j, view(d.text[2]), view(inner));
                writeText(outer, std::countr_zero(mask), view(d.text[3]), view(middle));
                s.keep(view(outer));
            }
    }
}

// The rows as the last candidates of the sequential shape left them.
template<class V> void sequentialRows(Search& s, const Deal& d)
{
    const Row<V> first = combine(V::whole(d.value[0]), V::whole(d.value[1]));
    const Row<V> triple = combine(V::whole(d.value[2]), first[5]);
    publish(first, s.first);
    publish(triple, s.triple);
    publish(combine(V::whole(d.value[3]), triple[5]), s.quad);
    s.first.setTexts(d.text[0], d.text[1]);
    s.triple.setTexts(d.text[2], s.first.expr(5));
    s.quad.setTexts(d.text[3], s.triple.expr(5));
}

// A zero pair makes only its divisions undefined: in sums, differences and products it
// still counts as 0, in this combination and in all later ones.
template<class V> void pairs(Search& s, const Deal& d)
{
    const Row<V> first = combine(V::whole(d.value[0]), V::whole(d.value[1]));
    const Row<V> second = combine(V::whole(d.value[2]), V::whole(d.value[3]));
    TextBuffer left, right, outer;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            for (unsigned mask = twentyFourMask(first[i], second[j]); mask; mask &= mask - 1) {
                writeText(left, i, view(d.text[0]), view(d.text[1]));
                writeText(right, j, view(d.text[2]), view(d.text[3]));
                writeText(outer, std::countr_zero(mask), view(left), view(right));
                s.keep(view(outer));
            }
}

template<class V> void pairRows(Search& s, const Deal& d)
{
    const Row<V> first = combine(V::whole(d.value[0]), V::whole(d.value[1]));
    const Row<V> second = combine(V::whole(d.value[2]), V::whole(d.value[3]));
    publish(first, s.first);
    publish(second, s.second);
    publish(combine(first[5], second[5]), s.pairOfPairs);
    s.first.setTexts(d.text[0], d.text[1]);
    s.second.setTexts(d.text[2], d.text[3]);
    s.pairOfPairs.setTexts(s.first.expr(5), s.second.expr(5));
}

bool quickFits(const Deal& d)
{
    return std::all_of(d.value.begin(), d.value.end(), [](int c) { return c >= -kQuickCardLimit && c <= kQuickCardLimit; });
}

template<class V> void searchAll(Search& s, const std::array<int, 4>& c)
{
    // Every unordered pair of cards leads once, with both orders of the other two.
    static constexpr int kOrders[12][4] = {
        {0, 1, 2, 3}, {0, 1, 3, 2}, {0, 2, 1, 3}, {0, 2, 3, 1}, {0, 3, 1, 2}, {0, 3, 2, 1},
        {1, 2, 3, 0}, {1, 2, 0, 3}, {1, 3, 0, 2}, {1, 3, 2, 0}, {2, 3, 1, 0}, {2, 3, 0, 1},
    };
    const Deal all = deal(c[0], c[1], c[2], c[3]);
    const auto reorder = [&all](int a, int b, int x, int y) {
        return Deal{{all.value[a], all.value[b], all.value[x], all.value[y]}, {all.text[a], all.text[b], all.text[x], all.text[y]}};
    };
    // With equal cards some orders repeat an earlier one exactly: all they would find is
    // found already.
    std::array<std::array<int, 4>, 15> searched;
    size_t done = 0;
    const auto fresh = [&](const Deal& d) {
        if (std::find(searched.begin(), searched.begin() + done, d.value) != searched.begin() + done) return false;
        searched[done++] = d.value;
        return true;
    };
    for (const auto& o : kOrders)
        if (const Deal d = reorder(o[0], o[1], o[2], o[3]); fresh(d)) sequential<V>(s, d);
    const auto& last = kOrders[11];
    sequentialRows<V>(s, reorder(last[0], last[1], last[2], last[3]));
    // The other two ways to pair the cards find what the first pairing cannot
    // (1 1 2 7: (1+2)*(1+7)); their findings follow, and the rows keep the first pairing's.
    done = 0;
    for (const Deal& d : {all, reorder(0, 2, 1, 3), reorder(0, 3, 1, 2)})
        if (fresh(d)) pairs<V>(s, d);
    pairRows<V>(s, all);
}
} // namespace

void Search::searchInTurn(int a1, int a2, int a3, int a4)
{
    const Deal d = deal(a1, a2, a3, a4);
    if (quickFits(d)) {
        sequential<Quick>(*this, d);
        sequentialRows<Quick>(*this, d);
    } else {
        sequential<Checked>(*this, d);
        sequentialRows<Checked>(*this, d);
    }
}

void Search::searchPairs(int a1, int a2, int a3, int a4)
{
    const Deal d = deal(a1, a2, a3, a4);
    if (quickFits(d)) {
        pairs<Quick>(*this, d);
        pairRows<Quick>(*this, d);
    } else {
        pairs<Checked>(*this, d);
        pairRows<Checked>(*this, d);
    }
}

void Search::run(const std::array<int, 4>& c)
{
    found.clear();
    seen_.clear();
    if (quickFits(deal(c[0], c[1], c[2], c[3]))) searchAll<Quick>(*this, c);
    else searchAll<Checked>(*this, c);
}

QStringList Solve(const std::array<int, 4>& cards)
{
    Search s;
    s.run(cards);
    return s.found;
}

} // namespace twentyfour
