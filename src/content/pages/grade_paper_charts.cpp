// The papers' charts: a bar chart, a line chart and a pie chart drawn in the page from a
// class's or a shop's numbers, and a question that needs the chart read.
#include "pages/grade_paper_figures.h"
#include "pages/grade_paper_item_parts.h"

#include <QList>
#include <cmath>
#include <numbers>

namespace paperitem {

namespace {

// Different multiples of five, so that every "比…多" has one answer and each value sits
// on a line of the chart or halfway between two.
QList<long long> values(Draw& d, int n, long long lo, long long hi)
{
    QList<long long> v;
    while (v.size() < n) {
        // The draw runs over lo/5 to hi/5 and is then multiplied by 5. For example, 20 to 95 draws
        // 4 to 19, giving 20, 25 … 95. A repeat is drawn again, so the loop needs at least n
        // distinct multiples in the range; 20 to 95 holds 16.
        const long long x = 5 * d(lo / 5, hi / 5);
        if (!v.contains(x)) v << x;
    }
    return v;
}

// Axes with a line every ten from 0 to 100; `unit` over the vertical axis, `names` under
// the places the marks stand at.
struct Axes {
    // Each ten units is 16 pixels, so 100 stands 160 above the baseline at 186, at y 26. Columns
    // are 56 pixels wide, and each mark sits at the centre of its column.
    static constexpr int kLeft = 44, kBottom = 186, kStep = 56, kPerTen = 16;
    // Example: y(50) = 186 - 50 × 16 / 10 = 106.
    static int y(long long v) { return kBottom - static_cast<int>(v * kPerTen / 10); }
    // Example: x(0) = 44 + 28 = 72 and x(1) = 128, the centres of the first two columns.
    static int x(qsizetype k) { return kLeft + kStep / 2 + static_cast<int>(k) * kStep; }
    static QString draw(const QString& unit, const QStringList& names)
    {
        const int right = kLeft + static_cast<int>(names.size()) * kStep;
        QString s;
        for (int v = 10; v <= 100; v += 10) s += svg::line(kLeft, y(v), right, y(v), QStringLiteral("#ddd"));
        for (int v = 0; v <= 100; v += 10) s += svg::text(kLeft - 6, y(v) + 4, N(v), 11, QStringLiteral("end"));
        // The vertical axis rises 8 pixels above the line for 100 so that the top gridline does
        // not end the axis.
        s += svg::line(kLeft, kBottom, right, kBottom) + svg::line(kLeft, kBottom, kLeft, y(100) - 8);
        s += svg::text(kLeft - 30, y(100) - 14, unit, 11, QStringLiteral("start"));
        for (qsizetype k = 0; k < names.size(); ++k) s += svg::text(x(k), kBottom + 16, names[k], 12);
        return s;
    }
    static int width(const QStringList& names) { return kLeft + static_cast<int>(names.size()) * kStep + 10; }
    static constexpr int kHeight = kBottom + 24;
};

PaperItemText chartBars(Draw& d)
{
    QStringList all = {QStringLiteral("一年级"), QStringLiteral("二年级"), QStringLiteral("三年级"), QStringLiteral("四年级"), QStringLiteral("五年级"), QStringLiteral("六年级")};
    // skip2 adds 1 to 5 to skip modulo 6, so it never equals skip. That leaves exactly four of the
    // six grades, one for each of the four values.
    const qsizetype skip = d(0, 5), skip2 = (skip + d(1, 5)) % 6;
    QStringList names;
    for (qsizetype k = 0; k < 6; ++k)
        if (k != skip && k != skip2) names << all[k];
    const QList<long long> v = values(d, 4, 20, 95);
    QString chart = svg::open(Axes::width(names), Axes::kHeight) + Axes::draw(QStringLiteral("质量/千克"), names);
    for (qsizetype k = 0; k < 4; ++k) {
        // The bar height is the baseline minus the top, so a value of 50 gives a bar from y 106 to
        // 186, 80 pixels tall.
        chart += svg::rect(Axes::x(k) - 14, Axes::y(v[k]), 28, Axes::y(0) - Axes::y(v[k]), QStringLiteral("#7aa7e0"));
        chart += svg::text(Axes::x(k), Axes::y(v[k]) - 4, N(v[k]), 11);
    }
    chart += svg::close();
    const QString shown = QStringLiteral("下面是四个年级收集废纸情况的条形统计图。<br>") + chart + QStringLiteral("<br>");
    // j is drawn from 0 to 2 and moved past i, so it is a different bar among 0 to 3. The swap
    // makes v[i] the larger value, and because the values are distinct the difference is always
    // positive.
    qsizetype i = d(0, 3), j = d(0, 2);
    if (j >= i) ++j;
    if (v[i] < v[j]) std::swap(i, j);
    switch (d(0, 2)) {
    case 0: return ask(shown + names[i] + QStringLiteral("比") + names[j] + QStringLiteral("多收集多少千克？"), N(v[i] - v[j]), QStringLiteral("千克"));
    case 1: return ask(shown + names[i] + QStringLiteral("和") + names[j] + QStringLiteral("一共收集多少千克？"), N(v[i] + v[j]), QStringLiteral("千克"));
    default: return ask(shown + QStringLiteral("这四个年级一共收集多少千克？"), N(v[0] + v[1] + v[2] + v[3]), QStringLiteral("千克"));
    }
}

PaperItemText chartLine(Draw& d)
{
    const QStringList names = {QStringLiteral("1月"), QStringLiteral("2月"), QStringLiteral("3月"), QStringLiteral("4月"), QStringLiteral("5月"), QStringLiteral("6月")};
    const QList<long long> v = values(d, 6, 20, 95);
    QString chart = svg::open(Axes::width(names), Axes::kHeight) + Axes::draw(QStringLiteral("销售量/台"), names);
    QStringList path;
    for (qsizetype k = 0; k < 6; ++k) path << N(Axes::x(k)) + u',' + N(Axes::y(v[k]));
    chart += QStringLiteral("<polyline points=\"") + path.join(u' ') + QStringLiteral("\" fill=\"none\" stroke=\"#d04040\" stroke-width=\"2\"></polyline>");
    for (qsizetype k = 0; k < 6; ++k)
        chart += svg::circle(Axes::x(k), Axes::y(v[k]), 3, QStringLiteral("#d04040")) + svg::text(Axes::x(k), Axes::y(v[k]) - 7, N(v[k]), 11);
    chart += svg::close();
    const QString shown = QStringLiteral("下面是一家商店上半年空调销售量的折线统计图。<br>") + chart + QStringLiteral("<br>");
    switch (d(0, 2)) {
    case 0: return ask(shown + QStringLiteral("上半年一共卖出多少台？"), N(v[0] + v[1] + v[2] + v[3] + v[4] + v[5]), QStringLiteral("台"));
    case 1: {
        const qsizetype k = d(1, 5);
        // k starts at 1 so that the month before it exists. The values are distinct, so when up is
        // false the month is strictly lower and the answer stays positive.
        const bool up = v[k] > v[k - 1];
        return ask(shown + names[k] + QStringLiteral("比") + names[k - 1] + (up ? QStringLiteral("多卖出多少台？") : QStringLiteral("少卖出多少台？")),
                   N(up ? v[k] - v[k - 1] : v[k - 1] - v[k]), QStringLiteral("台"));
    }
    default:
        return ask(shown + QStringLiteral("销售量最多的月份比最少的月份多卖出多少台？"), N(*std::max_element(v.begin(), v.end()) - *std::min_element(v.begin(), v.end())),
                   QStringLiteral("台"));
    }
}

PaperItemText chartPie(Draw& d)
{
    const QStringList names = {QStringLiteral("读书"), QStringLiteral("运动"), QStringLiteral("音乐"), QStringLiteral("绘画")};
    // A class of 40 or 60 pupils. Every share is a multiple of 5 percent, so all × p / 100 is a
    // whole number; for example, 60 × 15 / 100 = 9.
    const long long all = 20 * d(2, 3);
    QList<long long> p;
    do {
        p = values(d, 3, 10, 40);
        p << 100 - p[0] - p[1] - p[2];
    } while (p.back() < 10 || p.indexOf(p.back()) != 3);
    constexpr int kR = 80, kX = 100, kY = 96;
    const QString kFills[] = {QStringLiteral("#f6c26b"), QStringLiteral("#8fc98f"), QStringLiteral("#7aa7e0"), QStringLiteral("#e89b9b")};
    // From twelve o'clock, clockwise; on the screen y grows downwards.
    const auto at = [](double turn, double r) {
        const double a = 2 * std::numbers::pi * turn;
        // turn is the fraction of a full circle. Turn 0 is straight up at (100, 16), and turn 0.25
        // is at the right, (180, 96).
        return std::pair<double, double>{kX + r * std::sin(a), kY - r * std::cos(a)};
    };
    const auto num = [](double v) { return QString::number(std::round(v * 10) / 10, 'f', 1); };
    QString chart = svg::open(2 * kX, 2 * kY);
    long long before = 0;
    for (qsizetype k = 0; k < 4; ++k) {
        const auto [x1, y1] = at(before / 100.0, kR);
        const auto [x2, y2] = at((before + p[k]) / 100.0, kR);
        // Each slice is a path from the centre to its start point, then an arc to its end point,
        // then closed. The large-arc flag is 1 only when the slice is over half the circle, which
        // the fourth share can reach (up to 55). The sweep flag 1 draws the arc clockwise on
        // screen.
        chart += QStringLiteral("<path d=\"M%1,%2 L%3,%4 A%5,%5 0 %6,1 %7,%8 Z\" fill=\"%9\" stroke=\"#fff\" stroke-width=\"1\"></path>")
                     .arg(kX)
                     .arg(kY)
                     .arg(num(x1), num(y1))
                     .arg(kR)
                     .arg(p[k] > 50 ? 1 : 0)
                     .arg(num(x2), num(y2), kFills[k]);
        before += p[k];
    }
    before = 0;
    for (qsizetype k = 0; k < 4; ++k) {
        // Labels sit at 0.58 of the radius along the middle of their slice, with the name above
        // and the percentage below.
        const auto [x, y] = at((before + p[k] / 2.0) / 100.0, kR * 0.58);
        chart += svg::text(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)) - 2, names[k], 12)
               + svg::text(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)) + 12, N(p[k]) + u'%', 12);
        before += p[k];
    }
    chart += svg::close();
    const QString shown = QStringLiteral("六（1）班有") + N(all) + QStringLiteral("名同学，下面是全班同学最喜欢的课外活动的扇形统计图。<br>") + chart + QStringLiteral("<br>");
    const qsizetype k = d(0, 3);
    if (d(0, 1) == 0) return ask(shown + QStringLiteral("最喜欢") + names[k] + QStringLiteral("的有多少人？"), N(all * p[k] / 100), QStringLiteral("人"));
    qsizetype j = d(0, 2);
    if (j >= k) ++j;
    // The shares are distinct, so more and less are different slices and the difference in people
    // is positive.
    const qsizetype more = p[k] > p[j] ? k : j, less = more == k ? j : k;
    return ask(shown + QStringLiteral("最喜欢") + names[more] + QStringLiteral("的比最喜欢") + names[less] + QStringLiteral("的多多少人？"), N(all * (p[more] - p[less]) / 100),
               QStringLiteral("人"));
}

} // namespace

// Any item other than the three charts yields an empty PaperItemText.
PaperItemText ChartItem(Draw& d, PaperItem item)
{
    switch (item) {
    case PaperItem::ChartBars: return chartBars(d);
    case PaperItem::ChartLine: return chartLine(d);
    case PaperItem::ChartPie: return chartPie(d);
    default: return {};
    }
}

} // namespace paperitem
