// The papers' items of grades 1 to 3: sums a first-grader says at once, numbers to 100,
// the clock, remainders, the calendar, first decimals and the four directions.
#include "pages/grade_paper_item_parts.h"

#include <algorithm>

namespace paperitem {

namespace {

PaperItemText sum(long long a, QChar op, long long b) { return fill(N(a) + op + N(b) + u'=', N(op == u'+' ? a + b : a - b)); }

// 6～10: the sum, or the number taken from, above 5.
PaperItemText within10(Draw& d)
{
    // Drawing b from max(1, 6−a) to 10−a keeps a+b between 6 and 10. For example, a=2 allows b
    // from 4 to 8, and a=9 forces b=1. The subtraction starts from that sum and takes away either
    // part, so the answer is the other part.
    const long long a = d(1, 9), b = d(std::max<long long>(1, 6 - a), 10 - a);
    if (d(0, 1) == 0) return sum(a, u'+', b);
    return sum(a + b, u'-', d(0, 1) == 0 ? a : b);
}

PaperItemText within5(Draw& d)
{
    // b is at most 5−a, so every sum stays within 2 to 5. Each subtraction takes one part from
    // that sum.
    const long long a = d(1, 4), b = d(1, 5 - a);
    if (d(0, 1) == 0) return sum(a, u'+', b);
    return sum(a + b, u'-', d(0, 1) == 0 ? a : b);
}

// 20以内进位加法 above all; 十几加几 and 十几减几 without borrowing beside it.
PaperItemText oral20(Draw& d)
{
    // Six outcomes weight the mix: three of six give carrying addition, one gives 十几加几, one gives
    // 十几减几, and one falls back to within10.
    switch (d(0, 5)) {
    case 0:
    case 1:
    case 2: {
        // b ≥ 11−a forces a carry: a=4 allows b from 7 to 9, so the sums are 11 to 13.
        const long long a = d(2, 9), b = d(11 - a, 9);
        return sum(a, u'+', b);
    }
    case 3: {
        // b ≤ 9−ones keeps the ones from carrying, so the sum stays at most 19. The teen number
        // may come first or second.
        const long long ones = d(0, 8), b = d(1, 9 - ones);
        return d(0, 1) == 0 ? sum(10 + ones, u'+', b) : sum(b, u'+', 10 + ones);
    }
    case 4: {
        // b ≤ ones means no borrowing. One time in three the whole ten is taken instead, as in
        // 17−10.
        const long long ones = d(1, 9), b = d(1, ones);
        return d(0, 2) == 0 ? sum(10 + ones, u'-', 10) : sum(10 + ones, u'-', b);
    }
    default: return within10(d);
    }
}

PaperItemText teenBorrow(Draw& d)
{
    // b is always above the ones digit, so the subtraction must borrow: ones=3 and b=7 give
    // 13−7=6.
    const long long ones = d(1, 7), b = d(ones + 1, 9);
    return sum(10 + ones, u'-', b);
}

PaperItemText tensAndOnes(Draw& d)
{
    // The tens run from 20 to 90 and the ones from 1 to 9. The three cases put them together or
    // take one part away again.
    const long long t = 10 * d(2, 9), o = d(1, 9);
    switch (d(0, 2)) {
    case 0: return d(0, 1) == 0 ? sum(t, u'+', o) : sum(o, u'+', t);
    case 1: return sum(t + o, u'-', o);
    default: return sum(t + o, u'-', t);
    }
}

// 100以内的加法和减法（一）: a two-digit number and a one-digit number or tens.
PaperItemText twoDigitOneDigit(Draw& d)
{
    switch (d(0, 4)) {
    case 0: {
        // The min with 99−a keeps the sum at most 99: a=89 gives b up to 9 and 98 at most. One
        // time in four the one-digit number comes first.
        const long long a = d(11, 89), b = d(2, std::min<long long>(9, 99 - a));
        return d(0, 3) == 0 ? sum(b, u'+', a) : sum(a, u'+', b);
    }
    case 1: {
        const long long a = d(21, 98), b = d(2, 9);
        return sum(a, u'-', b);
    }
    case 2: {
        // Whole tens are capped at (99−a)/10, so a=79 allows 10 or 20 and the sum reaches at most
        // 99.
        const long long a = d(11, 79), b = 10 * d(1, (99 - a) / 10);
        return sum(a, u'+', b);
    }
    case 3: {
        // The tens taken number at most a/10−1, so at least one ten is left: a=21 allows only
        // 21−10=11.
        const long long a = d(21, 99), b = 10 * d(1, a / 10 - 1);
        return sum(a, u'-', b);
    }
    default: {
        // Whole tens with a+b ≤ 9 keep both the sum and the number taken from at most 90.
        const long long a = d(2, 8), b = d(1, 9 - a);
        return d(0, 1) == 0 ? sum(10 * a, u'+', 10 * b) : sum(10 * (a + b), u'-', 10 * b);
    }
    }
}

PaperItemText neighbours(Draw& d, long long lo, long long hi)
{
    if (d(0, 1) == 0) {
        // "One more" draws up to hi−1 and "one less" draws from lo+1, so every answer stays within
        // lo to hi.
        const long long n = d(lo, hi - 1);
        return fill(QStringLiteral("比") + N(n) + QStringLiteral("大1的数是"), N(n + 1));
    }
    const long long n = d(lo + 1, hi);
    return fill(QStringLiteral("比") + N(n) + QStringLiteral("小1的数是"), N(n - 1));
}

PaperItemText numbers10(Draw& d)
{
    if (d(0, 1) == 0) {
        // Drawing m from 1 to n−1 keeps both parts of the split at least 1.
        const long long n = d(3, 10), m = d(1, n - 1);
        return fill(N(n) + QStringLiteral("可以分成") + N(m) + QStringLiteral("和"), N(n - m));
    }
    return neighbours(d, 1, 10);
}

PaperItemText numbers20(Draw& d)
{
    const long long o = d(1, 9);
    switch (d(0, 2)) {
    case 0: return fill(QStringLiteral("1个十和") + N(o) + QStringLiteral("个一合起来是"), N(10 + o));
    case 1: return fill(N(10 + o) + QStringLiteral("里面有1个十和"), N(o), QStringLiteral("个一"));
    default: return neighbours(d, 10, 20);
    }
}

PaperItemText numbers100(Draw& d)
{
    const long long t = d(2, 9), o = d(0, 9);
    switch (d(0, 2)) {
    case 0: return fill(N(t) + QStringLiteral("个十和") + N(o) + QStringLiteral("个一合起来是"), N(10 * t + o));
    case 1: return fill(N(10 * t + o) + QStringLiteral("里面有"), N(t), QStringLiteral("个十和") + N(o) + QStringLiteral("个一"));
    default: return neighbours(d, 20, 100);
    }
}

PaperItemText clockHours(Draw& d)
{
    const long long h = d(1, 12);
    if (d(0, 1) == 0) return fill(QStringLiteral("钟面上分针指着12，时针指着") + N(h) + QStringLiteral("，是"), N(h), QStringLiteral("时"));
    return fill(QStringLiteral("电子表上显示") + N(h) + QStringLiteral(":00，是"), N(h), QStringLiteral("时"));
}

PaperItemText clockMinutes(Draw& d)
{
    // h stops at 11 so that h+1 is at most 12, and m stops at 11 so that the minute hand is never
    // at 12. The answer counts five minutes a mark: m=7 gives 35分.
    const long long h = d(1, 11), m = d(1, 11);
    if (d(0, 1) == 0)
        return fill(QStringLiteral("钟面上时针在") + N(h) + QStringLiteral("和") + N(h + 1) + QStringLiteral("之间，分针指着") + N(m) + QStringLiteral("，是")
                        + N(h) + QStringLiteral("时"),
                    N(5 * m), QStringLiteral("分"));
    return fill(QStringLiteral("分针从12走到") + N(m) + QStringLiteral("，走了"), N(5 * m), QStringLiteral("分"));
}

PaperItemText remainderDiv(Draw& d)
{
    // The remainder r is drawn from 1 to b−1, so it is never zero and always below the divisor:
    // b=4, q=6, r=3 give 27÷4=6……3.
    const long long b = d(3, 9), q = d(1, 9), r = d(1, b - 1);
    return fill(N(b * q + r) + kDivide + N(b) + u'=' + N(q) + QStringLiteral("……"), N(r));
}

// A year is leap if divisible by 4 but not by 100, or if divisible by 400. Every year in the drawn
// range 1990–2040 falls under the first rule alone.
bool leap(long long y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

PaperItemText yearMonthDay(Draw& d)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    switch (d(0, 5)) {
    case 0: {
        // Drawing 1 to 11 and stepping over 2 yields 1 or 3 to 12, leaving February to the
        // leap-year case.
        long long m = d(1, 11);
        if (m >= 2) ++m;
        return fill(N(m) + QStringLiteral("月有"), N(kDays[m - 1]), QStringLiteral("天"));
    }
    case 1: {
        const long long y = d(1990, 2040);
        return fill(N(y) + QStringLiteral("年的二月有"), N(leap(y) ? 29 : 28), QStringLiteral("天"));
    }
    case 2: {
        const long long h = d(1, 11);
        // Hours from 7 on are called 晚上 and earlier ones 下午. Either way 12 is added: 8 gives 20.
        const bool evening = h >= 7;
        return fill((evening ? QStringLiteral("晚上") : QStringLiteral("下午")) + N(h) + QStringLiteral("时用24时计时法表示是"), N(h + 12),
                    QStringLiteral("时"));
    }
    case 3: {
        const long long h = d(13, 18);
        return fill(N(h) + QStringLiteral("时是下午"), N(h - 12), QStringLiteral("时"));
    }
    case 4: {
        const long long from = d(7, 11), to = d(1, 6);
        // A morning hour to an afternoon hour spans 12−from+to hours: 9 to 3 gives 6.
        return fill(QStringLiteral("从上午") + N(from) + QStringLiteral("时到下午") + N(to) + QStringLiteral("时，经过了"), N(12 - from + to),
                    QStringLiteral("小时"));
    }
    default: {
        const long long y = d(1990, 2040);
        return fill(N(y) + QStringLiteral("年全年有"), N(leap(y) ? 366 : 365), QStringLiteral("天"));
    }
    }
}

PaperItemText decimalFirst(Draw& d)
{
    const long long a = d(1, 9), b = d(1, 9);
    switch (d(0, 4)) {
    // The yuan and jiao are combined into tenths of a yuan, 10a+b: 3元5角 is 35 tenths.
    case 0: return fill(N(a) + QStringLiteral("元") + N(b) + QStringLiteral("角写成以元为单位的小数是"), decimal(10 * a + b, 1), QStringLiteral("元"));
    case 1: return fill(N(b) + QStringLiteral("分米写成以米为单位的小数是"), decimal(b, 1), QStringLiteral("米"));
    case 2: return fill(decimal(b, 1) + QStringLiteral("里面有"), N(b), QStringLiteral("个0.1"));
    case 3: {
        long long x = 0, y = 0;
        // Both operands are counted in tenths and redrawn until neither is a whole number. Since
        // x+y ≤ 89, the sum stays below 9.
        do x = d(2, 69), y = d(1, 89 - x);
        while (x % 10 == 0 || y % 10 == 0);
        return fill(decimal(x, 1) + u'+' + decimal(y, 1) + u'=', decimal(x + y, 1));
    }
    default: {
        long long x = 0, y = 0;
        // Here y < x, so the difference is always positive, and neither operand is a whole number.
        do x = d(12, 99), y = d(1, x - 1);
        while (x % 10 == 0 || y % 10 == 0);
        return fill(decimal(x, 1) + u'-' + decimal(y, 1) + u'=', decimal(x - y, 1));
    }
    }
}

// Facing one way, the right hand points a quarter turn clockwise.
PaperItemText direction(Draw& d)
{
    // The ways are listed clockwise, so adding side quarter turns to facing finds the answer. For
    // example, facing 北 (0) with 左面 (3) gives (0+3)%4 = 3, which is 西.
    static const char16_t* const kWays[] = {u"北", u"东", u"南", u"西"};
    static const char16_t* const kNames[][2] = {{u"小明", u"他"}, {u"小红", u"她"}, {u"小刚", u"他"}, {u"小丽", u"她"}};
    // side starts at 1, so the empty first entry of kSides is never chosen.
    const long long facing = d(0, 3), side = d(1, 3);
    static const char16_t* const kSides[] = {u"", u"右面", u"后面", u"左面"};
    const auto& who = d.pick(kNames);
    PaperItemText t = fill(S(who[0]) + QStringLiteral("面向") + S(kWays[facing]) + QStringLiteral("方站立，") + S(who[1]) + QStringLiteral("的") + S(kSides[side])
                               + QStringLiteral("是"),
                           S(kWays[(facing + side) % 4]), QStringLiteral("方。"));
    // The answer is asked as a choice among all four directions.
    t.options = {QStringLiteral("东"), QStringLiteral("南"), QStringLiteral("西"), QStringLiteral("北")};
    return t;
}

} // namespace

// Dispatches the items of grades 1 to 3 kept here. Every other item is passed on to LowerUnitItem.
PaperItemText LowerItem(Draw& d, PaperItem item)
{
    switch (item) {
    case PaperItem::Within10: return within10(d);
    case PaperItem::Oral20: return oral20(d);
    case PaperItem::TeenBorrow: return teenBorrow(d);
    case PaperItem::TensAndOnes: return tensAndOnes(d);
    case PaperItem::TwoDigitOneDigit: return twoDigitOneDigit(d);
    case PaperItem::Numbers10: return numbers10(d);
    case PaperItem::Numbers20: return numbers20(d);
    case PaperItem::Numbers100: return numbers100(d);
    case PaperItem::ClockHours: return clockHours(d);
    case PaperItem::ClockMinutes: return clockMinutes(d);
    case PaperItem::RemainderDiv: return remainderDiv(d);
    case PaperItem::YearMonthDay: return yearMonthDay(d);
    case PaperItem::DecimalFirst: return decimalFirst(d);
    case PaperItem::Direction: return direction(d);
    case PaperItem::Within5: return within5(d);
    default: return LowerUnitItem(d, item);
    }
}

} // namespace paperitem
