/*
 * Draws one random problem for a PaperItem. drawItem passes ranges of the enum, by their position,
 * to the other item files, and handles the rest itself with small generators. Each generator picks
 * its numbers through Draw so that the answer comes out whole, exact in a few decimal places, or
 * already in lowest terms. Every generator returns either a blank to fill (fill) or a question
 * with a unit (ask). DrawPaperItem then sets the textbook unit from PaperChapterOf when the item
 * named none, and records a plain calculation as its sums.
 */
#include "pages/grade_paper_items.h"

#include "base/random_source.h"
#include "pages/grade_paper_item_parts.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

using namespace paperitem;

// A conversion between two units: the larger unit times `factor` makes the smaller; asked
// either way round, a whole number each side.
struct UnitPair {
    const char16_t* large;
    const char16_t* small;
    // One large unit equals factor small units.
    long long factor;
};

PaperItemText conversion(Draw& d, const UnitPair& u)
{
    // Example: factor 1000 and n 3 give either "3千克 = " with answer 3000 in 克, or "3000克 = " with
    // answer 3 in 千克.
    const long long n = d(2, 9);
    if (d(0, 1) == 0) return fill(N(n) + QString::fromUtf16(u.large) + QStringLiteral(" = "), N(n * u.factor), QString::fromUtf16(u.small));
    return fill(N(n * u.factor) + QString::fromUtf16(u.small) + QStringLiteral(" = "), N(n), QString::fromUtf16(u.large));
}

// Grade 2 knows numbers to 100: lengths are added and taken away, 1米 the only conversion.
PaperItemText metres(Draw& d)
{
    switch (d(0, 2)) {
    case 0: {
        // b runs up to 100 - a, so the sum never passes 100. For example, a = 60 allows b from 5
        // to 40.
        const long long a = d(10, 60), b = d(5, 100 - a);
        return fill(N(a) + QStringLiteral("厘米+") + N(b) + QStringLiteral("厘米 = "), N(a + b), QStringLiteral("厘米"));
    }
    case 1: {
        // a is a multiple of 5 from 5 to 95, so 100 - a stays from 5 to 95.
        const long long a = 5 * d(1, 19);
        return fill(QStringLiteral("1米-") + N(a) + QStringLiteral("厘米 = "), N(100 - a), QStringLiteral("厘米"));
    }
    default: {
        const long long a = d(2, 60), b = d(2, 30);
        return fill(N(a) + QStringLiteral("米+") + N(b) + QStringLiteral("米 = "), N(a + b), QStringLiteral("米"));
    }
    }
}

PaperItemText units(Draw& d, PaperItem item)
{
    // kKilograms holds one pair, so pick always returns it.
    static const UnitPair kKilograms[] = {{u"千克", u"克", 1000}};
    static const UnitPair kLengthMass[] = {{u"米", u"分米", 10},    {u"分米", u"厘米", 10}, {u"厘米", u"毫米", 10}, {u"米", u"厘米", 100},
                                           {u"千米", u"米", 1000}, {u"吨", u"千克", 1000}, {u"千克", u"克", 1000}};
    static const UnitPair kArea[] = {{u"平方米", u"平方分米", 100}, {u"平方分米", u"平方厘米", 100}};
    static const UnitPair kLand[] = {{u"公顷", u"平方米", 10000}, {u"平方千米", u"公顷", 100}};
    switch (item) {
    case PaperItem::LengthMetres: return metres(d);
    case PaperItem::MassKilograms: return conversion(d, d.pick(kKilograms));
    case PaperItem::LengthMass: return conversion(d, d.pick(kLengthMass));
    case PaperItem::AreaUnits: return conversion(d, d.pick(kArea));
    // The default serves LandUnits, the only other item drawItem sends here.
    default: return conversion(d, d.pick(kLand));
    }
}

// 2下 adds and takes away within 100: no sum of the steps goes past 99.
PaperItemText tableMixed(Draw& d)
{
    switch (d(0, 4)) {
    case 0: {
        // c is at most 99 - a × b, so the sum stays within 99. For example, 9 × 9 = 81 allows c
        // only up to 18.
        const long long a = d(2, 9), b = d(2, 9), c = d(1, std::min(30LL, 99 - a * b));
        return fill(N(a) + kTimes + N(b) + u'+' + N(c) + u'=', N(a * b + c));
    }
    case 1: {
        // c is below a × b, so the difference is at least 1.
        const long long a = d(2, 9), b = d(2, 9), c = d(1, a * b - 1);
        return fill(N(a) + kTimes + N(b) + u'-' + N(c) + u'=', N(a * b - c));
    }
    case 2: {
        const long long b = d(2, 9), q = d(1, 9), c = d(1, 40);
        // The dividend is written as q × b, so the division is exact. The answer is at most 40 + 9
        // = 49.
        return fill(N(c) + u'+' + N(q * b) + kDivide + N(b) + u'=', N(c + q));
    }
    case 3: {
        // a + b is at most 9, so (a + b) × c is at most 81.
        const long long a = d(1, 7), b = d(1, 9 - a), c = d(2, 9);
        return fill(u'(' + N(a) + u'+' + N(b) + u')' + kTimes + N(c) + u'=', N((a + b) * c));
    }
    default: {
        // q × b + e stays within 99, so the first number in the brackets is at most two digits.
        const long long b = d(2, 9), q = d(1, 9), e = d(1, std::min(40LL, 99 - q * b));
        return fill(u'(' + N(q * b + e) + u'-' + N(e) + u')' + kDivide + N(b) + u'=', N(q));
    }
    }
}

// Each digit of a two-digit number times a one-digit number stays below ten: no carrying.
long long noCarryTwoDigit(Draw& d, long long m)
{
    // Each digit is at most 9 / m, so every digit product stays below ten. For example, m = 4
    // allows digits 1 and 2, giving 22 × 4 = 88. This is only called with m at most 4, so 9 / m is
    // at least 2.
    return 10 * d(1, 9 / m) + d(1, 9 / m);
}

PaperItemText oralOneDigit(Draw& d, bool divide)
{
    const long long m = d(2, 9);
    long long a = 0;
    switch (d(0, 2)) {
    case 0: a = 10 * d(2, 9); break;
    case 1: a = 100 * d(2, 9); break;
    default: a = m <= 4 ? noCarryTwoDigit(d, m) : 10 * d(2, 9); break;
    }
    if (!divide) return fill(N(a) + kTimes + N(m) + u'=', N(a * m));
    // The dividend is written as a × m, so every division has no remainder.
    return fill(N(a * m) + kDivide + N(m) + u'=', N(a));
}

PaperItemText oralTens(Draw& d)
{
    if (d(0, 1) == 0) {
        const long long a = d(1, 9), b = d(1, 9);
        return fill(N(10 * a) + kTimes + N(10 * b) + u'=', N(100 * a * b));
    }
    // A two-digit number times tens, the product of its digits small enough to say.
    long long a = 0, b = 0;
    // The draw repeats until a × b is at most 99. For example, 24 × 40 is accepted because 24 × 4
    // = 96, giving 960.
    do a = d(11, 30), b = d(2, 9);
    while (a * b > 99);
    return fill(N(a) + kTimes + N(10 * b) + u'=', N(a * b * 10));
}

PaperItemText oralBigTimes(Draw& d)
{
    switch (d(0, 2)) {
    case 0: {
        const long long a = d(1, 9), b = d(1, 9);
        return fill(N(100 * a) + kTimes + N(10 * b) + u'=', N(1000 * a * b));
    }
    case 1: {
        // Fixed pairs whose products are round numbers, such as 125 × 8 = 1000.
        static const long long kPairs[][2] = {{25, 4}, {25, 8}, {125, 8}, {25, 40}, {125, 4}, {15, 6}, {35, 2}, {45, 20}};
        const auto& p = d.pick(kPairs);
        return fill(N(p[0]) + kTimes + N(p[1]) + u'=', N(p[0] * p[1]));
    }
    default: return oralTens(d);
    }
}

PaperItemText oralTensDivision(Draw& d)
{
    const long long b = 10 * d(2, 9), q = d(2, 9);
    return fill(N(b * q) + kDivide + N(b) + u'=', N(q));
}

PaperItemText shapeQuestion(Draw& d, bool area)
{
    static const char16_t* const kLengths[] = {u"厘米", u"分米", u"米"};
    const QString unit = QString::fromUtf16(d.pick(kLengths));
    const QString asked = area ? QStringLiteral("平方") + unit : unit;
    if (d(0, 2) == 0) {
        const long long a = d(2, area ? 12 : 20);
        return ask(QStringLiteral("一个正方形的边长是") + N(a) + unit + QStringLiteral("，它的") + (area ? QStringLiteral("面积") : QStringLiteral("周长"))
                       + QStringLiteral("是多少") + asked + QStringLiteral("？"),
                   N(area ? a * a : 4 * a), asked);
    }
    // w is at least 2 and at most 12, and l is drawn above it, so the length always exceeds the
    // width and the range is never empty.
    const long long w = d(2, 12), l = d(w + 1, area ? 20 : 30);
    return ask(QStringLiteral("一个长方形长") + N(l) + unit + QStringLiteral("，宽") + N(w) + unit + QStringLiteral("，它的")
                   + (area ? QStringLiteral("面积") : QStringLiteral("周长")) + QStringLiteral("是多少") + asked + QStringLiteral("？"),
               N(area ? l * w : 2 * (l + w)), asked);
}

PaperItemText polygonArea(Draw& d)
{
    switch (d(0, 2)) {
    case 0: {
        const long long b = d(3, 20), h = d(2, 12);
        return ask(QStringLiteral("一个平行四边形的底是") + N(b) + QStringLiteral("厘米，高是") + N(h) + QStringLiteral("厘米，它的面积是多少平方厘米？"),
                   N(b * h), QStringLiteral("平方厘米"));
    }
    case 1: {
        const long long b = d(3, 20), h = d(2, 12);
        // Half of b × h, counted in tenths as b × h × 5. For example, base 7 and height 3 give 105
        // tenths, shown as "10.5".
        return ask(QStringLiteral("一个三角形的底是") + N(b) + QStringLiteral("厘米，高是") + N(h) + QStringLiteral("厘米，它的面积是多少平方厘米？"),
                   decimal(b * h * 5, 1), QStringLiteral("平方厘米"));
    }
    default: {
        const long long a = d(2, 12), b = d(a + 1, 20), h = d(2, 12);
        return ask(QStringLiteral("一个梯形的上底是") + N(a) + QStringLiteral("厘米，下底是") + N(b) + QStringLiteral("厘米，高是") + N(h)
                       + QStringLiteral("厘米，它的面积是多少平方厘米？"),
                   decimal((a + b) * h * 5, 1), QStringLiteral("平方厘米"));
    }
    }
}

PaperItemText triangleAngle(Draw& d)
{
    // a runs from 20 to 100 and b up to 170 - a, so the third angle, 180 - a - b, is at least 10.
    const long long a = 5 * d(4, 20), b = 5 * d(4, 34 - a / 5);
    return ask(QStringLiteral("一个三角形的两个内角分别是") + N(a) + QStringLiteral("°和") + N(b) + QStringLiteral("°，它的第三个内角是多少度？"),
               N(180 - a - b), QStringLiteral("度"));
}

PaperItemText average(Draw& d)
{
    const long long n = d(3, 5), mean = d(20, 90);
    QList<long long> v;
    // The last number makes the sum; the others are drawn again until it lies near the rest.
    do {
        v.clear();
        long long sum = 0;
        for (long long i = 0; i + 1 < n; ++i) {
            v << mean + d(-15, 15);
            sum += v.back();
        }
        // The last number is set so that the sum is exactly n × mean, which makes the mean a whole
        // number.
        v << n * mean - sum;
    } while (v.back() < mean - 15 || v.back() > mean + 15);
    QStringList t;
    for (long long x : v) t << N(x);
    return fill(t.join(QStringLiteral("、")) + QStringLiteral("的平均数是"), N(mean));
}

PaperItemText fractionReduce(Draw& d)
{
    long long p = 0, q = 0;
    do {
        q = d(2, 12);
        // The fraction is drawn in lowest terms and then multiplied by k from 2 to 9, so the
        // answer is always the lowest-terms fraction.
        p = d(1, q - 1);
    } while (std::gcd(p, q) != 1);
    const long long k = d(2, 9);
    return fill(N(p * k) + u'/' + N(q * k) + u'=', N(p) + u'/' + N(q));
}

PaperItemText fractionToDecimal(Draw& d)
{
    static const long long kDenominators[] = {2, 4, 5, 8, 10, 20, 25};
    long long p = 0, q = 0;
    do {
        q = d.pick(kDenominators);
        p = d(1, q - 1);
    } while (std::gcd(p, q) != 1);
    // p/q = p × (1000/q) thousandths: every listed denominator divides 1000.
    return fill(N(p) + u'/' + N(q) + u'=', decimal(p * (1000 / q), 3));
}

PaperItemText cuboid(Draw& d)
{
    if (d(0, 4) == 0) {
        // h < w < l, so all three edges differ and the words 长, 宽 and 高 match the sizes.
        const long long h = d(2, 8), w = d(h + 1, 10), l = d(w + 1, 15);
        return ask(QStringLiteral("一个长方体长") + N(l) + QStringLiteral("厘米，宽") + N(w) + QStringLiteral("厘米，高") + N(h)
                       + QStringLiteral("厘米，它的棱长总和是多少厘米？"),
                   N(4 * (l + w + h)), QStringLiteral("厘米"));
    }
    const bool volume = d(0, 1) == 0;
    const QString asked = volume ? QStringLiteral("体积是多少立方厘米？") : QStringLiteral("表面积是多少平方厘米？");
    const QString unit = volume ? QStringLiteral("立方厘米") : QStringLiteral("平方厘米");
    // One problem in three is a cube; the rest are cuboids with distinct edges.
    if (d(0, 2) == 0) {
        const long long a = d(2, 10);
        return ask(QStringLiteral("一个正方体的棱长是") + N(a) + QStringLiteral("厘米，它的") + asked, N(volume ? a * a * a : 6 * a * a), unit);
    }
    const long long h = d(2, 8), w = d(h + 1, 10), l = d(w + 1, 15);
    return ask(QStringLiteral("一个长方体长") + N(l) + QStringLiteral("厘米，宽") + N(w) + QStringLiteral("厘米，高") + N(h) + QStringLiteral("厘米，它的")
                   + asked,
               N(volume ? l * w * h : 2 * (l * w + l * h + w * h)), unit);
}

// Third grade has not learnt to reduce: every answer is drawn in lowest terms already.
PaperItemText fractionFirst(Draw& d)
{
    long long q = 0, a = 0, b = 0;
    const auto reduced = [&] {
        // r is the numerator of the answer for the branch the problem will take below. The problem
        // is accepted when the answer is 1 (r == q) or r/q is already reduced. For example, q 6, a
        // 2 and b 3 give 5/6, which is accepted.
        const long long r = a + b <= q ? a + b : a == b ? q - a : std::max(a, b) - std::min(a, b);
        return r == q || std::gcd(r, q) == 1;
    };
    do q = d(3, 10), a = d(1, q - 1), b = d(1, q - 1);
    while (!reduced());
    if (a + b <= q) return fill(N(a) + u'/' + N(q) + u'+' + N(b) + u'/' + N(q) + u'=', fraction(a + b, q));
    if (a == b) return fill(QStringLiteral("1-") + N(a) + u'/' + N(q) + u'=', fraction(q - a, q));
    const long long big = std::max(a, b), small = std::min(a, b);
    // The larger numerator comes first, and a == b was handled above, so the difference is
    // positive.
    return fill(N(big) + u'/' + N(q) + u'-' + N(small) + u'/' + N(q) + u'=', fraction(big - small, q));
}

// A proper fraction in lowest terms with a denominator from 2 to `top`.
std::pair<long long, long long> properFraction(Draw& d, long long top)
{
    long long p = 0, q = 0;
    do {
        q = d(2, top);
        p = d(1, q - 1);
    } while (std::gcd(p, q) != 1);
    return {p, q};
}

PaperItemText fractionAddSub(Draw& d)
{
    auto [a, b] = properFraction(d, 12);
    auto [c, e] = properFraction(d, 12);
    // Unlike denominators only where their common one stays small, as in the book's exercises.
    while (std::lcm(b, e) > 36 || (a == c && b == e)) std::tie(c, e) = properFraction(d, 12);
    const bool minus = d(0, 1) == 1;
    // The check compares a/b with c/e by cross-multiplying and swaps them so the larger comes
    // first. Both fractions are reduced and differ, so a subtraction is always positive.
    if (minus && a * e < c * b) std::swap(a, c), std::swap(b, e);
    const long long num = minus ? a * e - c * b : a * e + c * b;
    // The answer is formed over b × e and reduced by fraction(). For example, 1/4 + 1/6 gives
    // 10/24, shown as "5/12".
    return fill(N(a) + u'/' + N(b) + (minus ? u'-' : u'+') + N(c) + u'/' + N(e) + u'=', fraction(num, b * e));
}

PaperItemText fractionTimes(Draw& d)
{
    auto [a, b] = properFraction(d, 10);
    if (d(0, 1) == 0) {
        const long long n = d(2, 12);
        return fill(N(a) + u'/' + N(b) + kTimes + N(n) + u'=', fraction(a * n, b));
    }
    auto [c, e] = properFraction(d, 10);
    return fill(N(a) + u'/' + N(b) + kTimes + N(c) + u'/' + N(e) + u'=', fraction(a * c, b * e));
}

PaperItemText fractionDivide(Draw& d)
{
    auto [a, b] = properFraction(d, 10);
    switch (d(0, 2)) {
    case 0: {
        const long long n = d(2, 9);
        return fill(N(a) + u'/' + N(b) + kDivide + N(n) + u'=', fraction(a, b * n));
    }
    case 1: {
        const long long n = d(2, 12);
        // Dividing n by a/b gives n × b / a, which is then reduced.
        return fill(N(n) + kDivide + N(a) + u'/' + N(b) + u'=', fraction(n * b, a));
    }
    default: {
        auto [c, e] = properFraction(d, 10);
        return fill(N(a) + u'/' + N(b) + kDivide + N(c) + u'/' + N(e) + u'=', fraction(a * e, b * c));
    }
    }
}

PaperItemText fractionOf(Draw& d)
{
    auto [a, b] = properFraction(d, 10);
    // n is a multiple of b, so n / b × a is exact. For example, b 4 and a 3 with n 20 give 15.
    const long long n = b * d(2, 12);
    return fill(N(n) + QStringLiteral("的") + N(a) + u'/' + N(b) + QStringLiteral("是"), N(n / b * a));
}

PaperItemText circle(Draw& d)
{
    static const char16_t* const kLengths[] = {u"厘米", u"分米", u"米"};
    const QString unit = QString::fromUtf16(d.pick(kLengths));
    const bool diameter = d(0, 1) == 1;
    const long long r = d(1, 10);
    const QString given = diameter ? QStringLiteral("直径是") + N(2 * r) : QStringLiteral("半径是") + N(r);
    if (d(0, 1) == 0)
        return ask(QStringLiteral("一个圆的") + given + unit + QStringLiteral("，它的周长是多少") + unit + QStringLiteral("？"), decimal(628 * r, 2), unit);
    return ask(QStringLiteral("一个圆的") + given + unit + QStringLiteral("，它的面积是多少平方") + unit + QStringLiteral("？"), decimal(314 * r * r, 2),
               QStringLiteral("平方") + unit);
}

PaperItemText cylinderCone(Draw& d)
{
    const long long r = d(1, 6);
    long long h = d(2, 12);
    if (d(0, 1) == 0)
        return ask(QStringLiteral("一个圆柱的底面半径是") + N(r) + QStringLiteral("厘米，高是") + N(h) + QStringLiteral("厘米，它的体积是多少立方厘米？"),
                   decimal(314 * r * r * h, 2), QStringLiteral("立方厘米"));
    // r×r×h a multiple of 3: the third of it, times 3.14, is exact.
    while (r * r * h % 3 != 0) h = d(2, 12);
    return ask(QStringLiteral("一个圆锥的底面半径是") + N(r) + QStringLiteral("厘米，高是") + N(h) + QStringLiteral("厘米，它的体积是多少立方厘米？"),
               decimal(314 * (r * r * h / 3), 2), QStringLiteral("立方厘米"));
}

PaperItemText oralDecimal(Draw& d)
{
    switch (d(0, 3)) {
    case 0: {
        const long long a = d(1, 9), m = d(2, 9);
        // In tenths: 0.7 × 6 gives 42 tenths, shown as "4.2".
        return fill(decimal(a, 1) + kTimes + N(m) + u'=', decimal(a * m, 1));
    }
    case 1: {
        const long long q = d(1, 9), m = d(2, 9);
        return fill(decimal(q * m, 1) + kDivide + N(m) + u'=', decimal(q, 1));
    }
    case 2: {
        static const long long kQuarters[][2] = {{25, 4}, {25, 8}, {125, 8}, {5, 2}, {5, 6}, {75, 4}};
        const auto& p = d.pick(kQuarters);
        // The number of places follows the digit count. For example, 125 gives "0.125", and 125 ×
        // 8 = 1000 thousandths is shown as "1".
        const int places = p[0] >= 100 ? 3 : p[0] >= 10 ? 2 : 1;
        return fill(decimal(p[0], places) + kTimes + N(p[1]) + u'=', decimal(p[0] * p[1], places));
    }
    default: {
        const long long a = d(1, 9), b = d(1, 9);
        // Tenths times tenths gives hundredths. For example, 0.3 × 0.4 gives 12 hundredths,
        // "0.12".
        return fill(decimal(a, 1) + kTimes + decimal(b, 1) + u'=', decimal(a * b, 2));
    }
    }
}

PaperItemText drawItem(RandomSource& rnd, PaperItem item)
{
    Draw d{rnd};
    // The items listed after Money are drawn by the files of their grades.
    if (item >= PaperItem::ChartBars) return ChartItem(d, item);
    if (item >= PaperItem::Quadrilateral) return UnitItem(d, item);
    if (item >= PaperItem::TableG1) return TableItem(d, item);
    if (item >= PaperItem::ClockAngle) return UpperItem(d, item);
    if (item >= PaperItem::Within10) return LowerItem(d, item);
    switch (item) {
    case PaperItem::Tables6:
    case PaperItem::Tables: {
        const long long top = item == PaperItem::Tables6 ? 6 : 9;
        // b starts at 2, so no product has a factor of 1 in second place.
        const long long a = d(1, top), b = d(2, top);
        return fill(N(a) + kTimes + N(b) + u'=', N(a * b));
    }
    case PaperItem::TableDivision: {
        const long long b = d(2, 9), q = d(1, 9);
        return fill(N(b * q) + kDivide + N(b) + u'=', N(q));
    }
    case PaperItem::TableMixed: return tableMixed(d);
    case PaperItem::HundredsAddSub: {
        // Thousands stay within 10000, the numbers of the term.
        const long long unit = d(0, 2) == 0 ? 1000 : 100, a = d(1, 9), b = unit == 1000 ? d(1, 10 - a) : d(1, 9);
        if (d(0, 1) == 0) return fill(N(a * unit) + u'+' + N(b * unit) + u'=', N((a + b) * unit));
        // When a equals b, big is raised by one, so the difference is at least one unit. For
        // example, 400 and 400 become 500 - 400.
        const long long big = std::max(a, b) + (a == b ? 1 : 0), small = std::min(a, b);
        return fill(N(big * unit) + u'-' + N(small * unit) + u'=', N((big - small) * unit));
    }
    case PaperItem::OralTimesOneDigit: return oralOneDigit(d, false);
    case PaperItem::OralDivOneDigit: return oralOneDigit(d, true);
    case PaperItem::OralTimesTens: return oralTens(d);
    case PaperItem::OralBigTimes: return oralBigTimes(d);
    case PaperItem::OralTensDivision: return oralTensDivision(d);
    case PaperItem::LengthMetres:
    case PaperItem::MassKilograms:
    case PaperItem::LengthMass:
    case PaperItem::AreaUnits:
    case PaperItem::LandUnits: return units(d, item);
    case PaperItem::Perimeter: return shapeQuestion(d, false);
    case PaperItem::Area: return shapeQuestion(d, true);
    case PaperItem::PolygonArea: return polygonArea(d);
    case PaperItem::TriangleAngle: return triangleAngle(d);
    case PaperItem::Average: return average(d);
    case PaperItem::FractionReduce: return fractionReduce(d);
    case PaperItem::FractionToDecimal: return fractionToDecimal(d);
    case PaperItem::Cuboid: return cuboid(d);
    case PaperItem::FractionFirst: return fractionFirst(d);
    case PaperItem::FractionAddSub: return fractionAddSub(d);
    case PaperItem::FractionTimes: return fractionTimes(d);
    case PaperItem::FractionDivide: return fractionDivide(d);
    case PaperItem::FractionOf: return fractionOf(d);
    case PaperItem::Circle: return circle(d);
    case PaperItem::CylinderCone: return cylinderCone(d);
    case PaperItem::OralDecimal: return oralDecimal(d);
    case PaperItem::Money: {
        const long long a = d(1, 9), b = d(1, 9);
        switch (d(0, 2)) {
        case 0: return fill(N(a) + QStringLiteral("元") + N(b) + QStringLiteral("角 = "), N(10 * a + b), QStringLiteral("角"));
        case 1: return fill(N(10 * a) + QStringLiteral("角 = "), N(a), QStringLiteral("元"));
        // 1元 is 10角, so a元 minus b角 is 10a - b 角. For example, 3元 minus 4角 is 26角.
        default: return fill(N(a) + QStringLiteral("元-") + N(b) + QStringLiteral("角 = "), N(10 * a - b), QStringLiteral("角"));
        }
    }
    case PaperItem::OralDecimalSum: {
        // Both numbers with tenths: 2.0-1.0 would be a first-grade sum.
        long long a = 0, b = 0;
        // Neither number may be a multiple of ten, so both have a nonzero tenth. a runs from 1.1
        // to 9.9 and b from 0.1 to 9.9.
        do a = d(11, 99), b = d(1, 99);
        while (a % 10 == 0 || b % 10 == 0);
        if (d(0, 1) == 0) return fill(decimal(a, 1) + u'+' + decimal(b, 1) + u'=', decimal(a + b, 1));
        const long long big = std::max(a, b) + (a == b ? 1 : 0), small = std::min(a, b);
        return fill(decimal(big, 1) + u'-' + decimal(small, 1) + u'=', decimal(big - small, 1));
    }
    default: break;
    }
    // An item that no branch handles yields an empty PaperItemText.
    return {};
}

} // namespace

PaperItemText DrawPaperItem(RandomSource& rnd, PaperItem item)
{
    PaperItemText p = drawItem(rnd, item);
    // A chapter set by the drawer is kept. Otherwise the item's unit comes from the table.
    if (p.chapter.isEmpty()) p.chapter = PaperChapterOf(item);
    // A sum to work out states that sum; a blank to fill states its words, which a judgement
    // made of the same problem states again.
    if (p.options.isEmpty() && !p.question && !p.text.contains(u'<')) p.sums = {QString(p.text).remove(u' ')};
    return p;
}
