// The papers' items of grades 4 to 6: the hands of a clock as an angle, the meaning of
// decimals, factors and multiples, units of volume, negative numbers, and percentages
// as a shop, a farm, a bank and the tax office use them.
#include "pages/grade_paper_item_parts.h"

namespace paperitem {

namespace {

PaperItemText clockAngle(Draw& d)
{
    // Drawing 1 to 10 and skipping 6 excludes 6 and 12, whose hands make a straight or a zero
    // angle. Each hour mark is 30°, and the smaller way round is taken: 8 gives min(8, 4)·30 =
    // 120°.
    long long h = d(1, 10);
    if (h >= 6) ++h;
    return fill(N(h) + QStringLiteral("时整，时针和分针所成的较小的角是"), N(30 * std::min(h, 12 - h)), QStringLiteral("°"));
}

PaperItemText decimalMeaning(Draw& d)
{
    static const long long kTimesBy[] = {10, 100, 1000};
    switch (d(0, 5)) {
    case 0: {
        // Both digits are nonzero, so the count of 0.01 is the two-digit n itself: 47 gives 0.47
        // and 47.
        const long long n = 10 * d(1, 9) + d(1, 9);
        return fill(decimal(n, 2) + QStringLiteral("里面有"), N(n), QStringLiteral("个0.01"));
    }
    case 1: {
        // x is either two digits counted in hundredths, or 111 to 999 with a nonzero last digit
        // counted in thousandths. Multiplying by k keeps that count of places.
        const long long k = d.pick(kTimesBy), x = d(0, 1) == 0 ? 10 * d(1, 9) + d(1, 9) : d(11, 99) * 10 + d(1, 9);
        const int places = x >= 100 ? 3 : 2;
        return fill(QStringLiteral("把") + decimal(x, places) + QStringLiteral("扩大到原来的") + N(k) + QStringLiteral("倍是"), decimal(x * k, places));
    }
    case 2: {
        const long long k = d.pick(kTimesBy), x = d(0, 1) == 0 ? d(11, 99) : 10 * d(1, 9) + d(1, 9);
        // Dividing a tenths count by 10, 100 or 1000 adds one, two or three places: 3.5 shrunk to
        // 1/100 becomes 35 at three places.
        return fill(QStringLiteral("把") + decimal(x, 1) + QStringLiteral("缩小到原来的1/") + N(k) + QStringLiteral("是"), decimal(x, k == 10 ? 2 : k == 100 ? 3 : 4));
    }
    case 3: {
        const long long m = d(1, 9), cm = d(1, 99);
        // Metres and centimetres become one count of hundredths of a metre, 100m+cm.
        return fill(N(m) + QStringLiteral("米") + N(cm) + QStringLiteral("厘米 = "), decimal(100 * m + cm, 2), QStringLiteral("米"));
    }
    case 4: {
        // Grams come in steps of 50 up to 950 and are written as thousandths of a kilogram.
        const long long g = 50 * d(1, 19);
        return fill(N(g) + QStringLiteral("克 = "), decimal(g, 3), QStringLiteral("千克"));
    }
    default: {
        const long long a = d(1, 9), b = d(1, 9), c = d(1, 9);
        return fill(QStringLiteral("由") + N(a) + QStringLiteral("个一、") + N(b) + QStringLiteral("个十分之一和") + N(c) + QStringLiteral("个百分之一组成的数是"),
                    decimal(100 * a + 10 * b + c, 2));
    }
    }
}

bool prime(long long n)
{
    if (n < 2) return false;
    // Trial division only needs divisors up to √n.
    for (long long k = 2; k * k <= n; ++k)
        if (n % k == 0) return false;
    return true;
}

PaperItemText factorsMultiples(Draw& d)
{
    switch (d(0, 3)) {
    case 0: {
        const long long n = d(12, 60);
        long long count = 0;
        // Divisors are counted by testing every k from 1 to n: 12 has 1, 2, 3, 4, 6 and 12, which
        // is 6.
        for (long long k = 1; k <= n; ++k) count += n % k == 0 ? 1 : 0;
        return fill(N(n) + QStringLiteral("的因数一共有"), N(count), QStringLiteral("个"));
    }
    case 1: {
        const long long a = d(3, 9);
        // 99/a+1 is the first quotient past the two-digit range: a=7 gives 15·7 = 105.
        return fill(N(a) + QStringLiteral("的倍数中，最小的三位数是"), N((99 / a + 1) * a));
    }
    case 2: {
        const long long a = d(3, 9);
        // Integer division drops to the last multiple within 99: a=7 gives 14·7 = 98.
        return fill(N(a) + QStringLiteral("的倍数中，最大的两位数是"), N(99 / a * a));
    }
    default: {
        // A composite bound: "以内" then leaves no doubt whether the bound itself counts.
        long long n = d(20, 60);
        while (prime(n)) ++n;
        // p counts down from n−1 to the first prime: a draw of 23 becomes 24, and the answer is
        // 23.
        long long p = n - 1;
        while (!prime(p)) --p;
        return fill(N(n) + QStringLiteral("以内最大的质数是"), N(p));
    }
    }
}

PaperItemText gcdLcm(Draw& d)
{
    long long a = 0, b = 0;
    if (d(0, 1) == 0) {
        do a = d(4, 60), b = d(4, 60);
        while (a == b || std::gcd(a, b) < 2);
        return fill(N(a) + QStringLiteral("和") + N(b) + QStringLiteral("的最大公因数是"), N(std::gcd(a, b)));
    }
    do a = d(2, 30), b = d(2, 30);
    while (a == b || std::lcm(a, b) > 100);
    return fill(N(a) + QStringLiteral("和") + N(b) + QStringLiteral("的最小公倍数是"), N(std::lcm(a, b)));
}

PaperItemText volumeUnits(Draw& d)
{
    const long long n = d(2, 9);
    // Each named step between these units is a factor of 1000, asked downward, or upward for 毫升 to
    // 升.
    switch (d(0, 3)) {
    case 0: return fill(N(n) + QStringLiteral("立方米 = "), N(1000 * n), QStringLiteral("立方分米"));
    case 1: return fill(N(n) + QStringLiteral("立方分米 = "), N(1000 * n), QStringLiteral("立方厘米"));
    case 2: return fill(N(n) + QStringLiteral("升 = "), N(1000 * n), QStringLiteral("毫升"));
    default: return fill(N(1000 * n) + QStringLiteral("毫升 = "), N(n), QStringLiteral("升"));
    }
}

PaperItemText negative(Draw& d)
{
    const long long a = d(2, 20), b = d(2, 20);
    switch (d(0, 3)) {
    case 0:
        return fill(QStringLiteral("如果向东走") + N(a) + QStringLiteral("米记作+") + N(a) + QStringLiteral("米，那么向西走") + N(b) + QStringLiteral("米记作"),
                    N(-b), QStringLiteral("米"));
    case 1: return fill(QStringLiteral("比0℃低") + N(a) + QStringLiteral("℃的温度记作"), N(-a), QStringLiteral("℃"));
    case 2:
        // The rise from −a to b is a+b: from −5 to 8 is 13.
        return fill(QStringLiteral("气温从-") + N(a) + QStringLiteral("℃上升到") + N(b) + QStringLiteral("℃，一共上升了"), N(a + b), QStringLiteral("℃"));
    default:
        // Income comes in hundreds and spending in tens of yuan, so the two amounts differ.
        return fill(QStringLiteral("如果收入") + N(100 * a) + QStringLiteral("元记作+") + N(100 * a) + QStringLiteral("元，那么支出") + N(10 * b)
                        + QStringLiteral("元记作"),
                    N(-10 * b), QStringLiteral("元"));
    }
}

const char16_t* const kDigits[] = {u"零", u"一", u"二", u"三", u"四", u"五", u"六", u"七", u"八", u"九"};

// 八折, 七五折: tenths and hundredths of the price.
QString discountName(long long percent)
{
    // The tens digit names the tenths and a nonzero ones digit adds the hundredths: 75 gives 七五
    // and 80 gives 八. Each listed discount lies between 60 and 95.
    return S(kDigits[percent / 10]) + (percent % 10 ? S(kDigits[percent % 10]) : QString());
}

PaperItemText percentTwo(Draw& d)
{
    static const long long kDiscounts[] = {60, 70, 75, 80, 85, 88, 90, 95};
    switch (d(0, 4)) {
    case 0: {
        const long long p = d.pick(kDiscounts);
        return fill(QStringLiteral("商品打") + discountName(p) + QStringLiteral("折出售，就是按原价的"), N(p), QStringLiteral("%出售"));
    }
    case 1: {
        const long long p = d.pick(kDiscounts), price = 20 * d(2, 25);
        // price·p is the price in hundredths of a yuan: 120元 at 85 gives 10200, which is 102元.
        return fill(QStringLiteral("原价") + N(price) + QStringLiteral("元的商品打") + discountName(p) + QStringLiteral("折后是"), decimal(price * p, 2),
                    QStringLiteral("元"));
    }
    case 2: {
        const long long tenths = d(1, 3), more = d(0, 1) == 0 ? 0 : 5;
        const bool up = d(0, 1) == 0;
        // One 成 is ten percent and the optional 五 adds five: 增产二成五 gives 125%.
        const long long change = 10 * tenths + more;
        return fill(QStringLiteral("今年小麦的产量比去年") + (up ? QStringLiteral("增产") : QStringLiteral("减产")) + S(kDigits[tenths])
                        + QStringLiteral("成") + (more ? QStringLiteral("五") : QString()) + QStringLiteral("，今年的产量是去年的"),
                    N(up ? 100 + change : 100 - change), QStringLiteral("%"));
    }
    case 3: {
        // Rates in hundredths of a percent; every amount a multiple of 1000 keeps the interest in fen.
        static const long long kRates[] = {150, 175, 210, 225, 275};
        const long long money = 1000 * d(1, 10), rate = d.pick(kRates), years = d(1, 3);
        // money·rate·years is in ten-thousandths of a yuan, and dividing by 100 gives fen. For
        // example, 3000 at 225 for 2 years gives 13500 fen, which is 135元.
        return fill(QStringLiteral("把") + N(money) + QStringLiteral("元存入银行，年利率是") + decimal(rate, 2) + QStringLiteral("%，存") + N(years)
                        + QStringLiteral("年，到期时可得利息"),
                    decimal(money * rate * years / 100, 2), QStringLiteral("元"));
    }
    default: {
        const long long pay = 100 * d(51, 99);
        // Pay is a multiple of 100 above 5000, so the 3% of the excess is a whole number of yuan:
        // 7200 gives 2200·3/100 = 66.
        return fill(QStringLiteral("王叔叔月工资") + N(pay) + QStringLiteral("元，超过5000元的部分按3%的税率缴纳个人所得税，他每月应缴纳"),
                    N((pay - 5000) * 3 / 100), QStringLiteral("元"));
    }
    }
}

} // namespace

// Dispatches the items of grades 4 to 6 kept here. Any other item gets an empty PaperItemText.
PaperItemText UpperItem(Draw& d, PaperItem item)
{
    switch (item) {
    case PaperItem::ClockAngle: return clockAngle(d);
    case PaperItem::DecimalMeaning: return decimalMeaning(d);
    case PaperItem::FactorsMultiples: return factorsMultiples(d);
    case PaperItem::GcdLcm: return gcdLcm(d);
    case PaperItem::VolumeUnits: return volumeUnits(d);
    case PaperItem::Negative: return negative(d);
    case PaperItem::PercentTwo: return percentTwo(d);
    default: return {};
    }
}

} // namespace paperitem
