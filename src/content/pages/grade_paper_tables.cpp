// The papers' tables: a class's counts, read and asked as the term teaches it, from the
// first tally of 分类与整理 to the averages of 4下 (the charts are drawn: grade_paper_charts.cpp).
#include "pages/grade_paper_item_parts.h"

#include <QList>
#include <algorithm>
#include <numeric>

namespace paperitem {

namespace {

// Some of the names, in their order.
QStringList some(Draw& d, const QStringList& names, int count)
{
    // Copies the names and takes one at random from the copy each pass, so no name is picked
    // twice; count must not exceed the number of names. The sort then puts the picks back in the
    // order the list gives them.
    QStringList left = names, out;
    while (out.size() < count) out << left.takeAt(static_cast<qsizetype>(d(0, left.size() - 1)));
    std::sort(out.begin(), out.end(), [&](const QString& a, const QString& b) { return names.indexOf(a) < names.indexOf(b); });
    return out;
}

QString row(const QString& head, const QStringList& cells)
{
    QString r = QStringLiteral("<tr><td>") + head + QStringLiteral("</td>");
    for (const QString& c : cells) r += QStringLiteral("<td>") + c + QStringLiteral("</td>");
    return r + QStringLiteral("</tr>");
}

QStringList texts(const QList<long long>& v)
{
    QStringList out;
    for (long long x : v) out << N(x);
    return out;
}

QString table(const QString& intro, const QString& head, const QStringList& names, const QList<std::pair<QString, QList<long long>>>& rows)
{
    // The first row is the header, head followed by the names; each following row is its label
    // followed by its counts.
    QString t = intro + QStringLiteral("<table border=1 cellspacing=0 cellpadding=4>") + row(head, names);
    for (const auto& r : rows) t += row(r.first, texts(r.second));
    return t + QStringLiteral("</table>");
}

// Counts all different, so that every "比…多" has one answer.
QList<long long> counts(Draw& d, int n, long long lo, long long hi)
{
    QList<long long> v;
    while (v.size() < n) {
        const long long x = d(lo, hi);
        if (!v.contains(x)) v << x;
    }
    return v;
}

// How a one-row table is asked: the subject a name makes ("喜欢%1的"), the verbs of
// "more" and "together", and the question of the whole row.
struct Asking {
    QString subject, more, both, all;
};

// One row of counts: more than, both together, or all of them.
PaperItemText oneRow(Draw& d, const QString& intro, const QString& head, const QString& label, const QStringList& names, const QList<long long>& v,
                     const QString& unit, const Asking& a)
{
    const QString shown = table(intro, head, names, {{label, v}});
    // j is drawn from one value fewer than i and then stepped past i, so the two always differ.
    // For example, with 4 names, i = 2 and j = 2 gives j = 3.
    qsizetype i = d(0, names.size() - 1), j = d(0, names.size() - 2);
    if (j >= i) ++j;
    // After the swap, i holds the larger count. The counts are all different, so the "more" answer
    // v[i] - v[j] is always above zero.
    if (v[i] < v[j]) std::swap(i, j);
    const auto named = [&](qsizetype k) { return a.subject.arg(names[k]); };
    // Each of the three questions has the same chance of being asked.
    switch (d(0, 2)) {
    case 0: return ask(shown + named(i) + QStringLiteral("比") + named(j) + a.more + QStringLiteral("多少") + unit + QStringLiteral("？"), N(v[i] - v[j]), unit);
    case 1: return ask(shown + named(i) + QStringLiteral("和") + named(j) + a.both + QStringLiteral("多少") + unit + QStringLiteral("？"), N(v[i] + v[j]), unit);
    default: {
        long long all = 0;
        for (long long x : v) all += x;
        return ask(shown + a.all, N(all), unit);
    }
    }
}

PaperItemText tableG1(Draw& d)
{
    const QStringList names = some(d, {QStringLiteral("皮球"), QStringLiteral("积木"), QStringLiteral("小汽车"), QStringLiteral("布娃娃"), QStringLiteral("跳绳")}, 4);
    // 1下 adds within 20 when it sorts: the whole table adds up to 20 at most.
    QList<long long> v;
    // The counts are redrawn until their total is 20 or less. The smallest possible total, 2+3+4+5
    // = 14, means the loop always ends.
    do v = counts(d, 4, 2, 8);
    while (std::accumulate(v.begin(), v.end(), 0LL) > 20);
    return oneRow(d, QStringLiteral("小朋友们把玩具分类整理，结果如下表。"), QStringLiteral("玩具"), QStringLiteral("个数"), names, v,
                  QStringLiteral("个"), {QStringLiteral("%1"), QStringLiteral("多"), QStringLiteral("一共有"), QStringLiteral("这些玩具一共有多少个？")});
}

PaperItemText tableG2(Draw& d)
{
    const QStringList names = some(d, {QStringLiteral("苹果"), QStringLiteral("香蕉"), QStringLiteral("橘子"), QStringLiteral("葡萄"), QStringLiteral("西瓜")}, 4);
    return oneRow(d, QStringLiteral("二（1）班同学最喜欢的水果如下表。"), QStringLiteral("水果"), QStringLiteral("人数"), names, counts(d, 4, 3, 18),
                  QStringLiteral("人"),
                  {QStringLiteral("喜欢%1的"), QStringLiteral("多"), QStringLiteral("一共有"), QStringLiteral("表中一共统计了多少人？")});
}

PaperItemText tableTwoRows(Draw& d)
{
    const QStringList names = {QStringLiteral("跳绳"), QStringLiteral("足球"), QStringLiteral("篮球"), QStringLiteral("乒乓球")};
    // The counts are different within each row, but a boy's count can equal a girl's count in the
    // same column.
    const QList<long long> boys = counts(d, 4, 4, 25), girls = counts(d, 4, 4, 25);
    const QString shown = table(QStringLiteral("三年级同学最喜欢的运动如下表（单位：人）。"), QStringLiteral("运动"), names,
                                {{QStringLiteral("男生"), boys}, {QStringLiteral("女生"), girls}});
    const qsizetype k = d(0, 3);
    switch (d(0, 2)) {
    case 0:
        return ask(shown + QStringLiteral("喜欢") + names[k] + QStringLiteral("的男生和女生一共有多少人？"), N(boys[k] + girls[k]), QStringLiteral("人"));
    case 1: {
        qsizetype c = k;
        // Steps forward from sport k, wrapping past the end, to the first sport whose two counts
        // differ. If all four are equal, the question falls back to asking for their sum.
        for (int t = 0; t < 4 && boys[c] == girls[c]; ++t) c = (c + 1) % 4;
        if (boys[c] == girls[c]) return ask(shown + QStringLiteral("喜欢") + names[c] + QStringLiteral("的男生和女生一共有多少人？"), N(boys[c] + girls[c]), QStringLiteral("人"));
        const bool boysMore = boys[c] > girls[c];
        return ask(shown + QStringLiteral("喜欢") + names[c] + (boysMore ? QStringLiteral("的男生比女生多多少人？") : QStringLiteral("的女生比男生多多少人？")),
                   N(boysMore ? boys[c] - girls[c] : girls[c] - boys[c]), QStringLiteral("人"));
    }
    default: {
        const bool boysAsked = d(0, 1) == 0;
        long long all = 0;
        for (long long x : boysAsked ? boys : girls) all += x;
        return ask(shown + QStringLiteral("表中一共有多少名") + (boysAsked ? QStringLiteral("男生") : QStringLiteral("女生")) + QStringLiteral("？"), N(all),
                   QStringLiteral("名"));
    }
    }
}

PaperItemText tableAverage(Draw& d)
{
    const QStringList names = {QStringLiteral("小明"), QStringLiteral("小红"), QStringLiteral("小刚"), QStringLiteral("小丽"), QStringLiteral("小军")};
    // n is 4 or 5, and the table shows the first n names.
    const int n = static_cast<int>(d(4, 5));
    QList<long long> v;
    long long mean = 0;
    // The last count makes the sum a multiple of the number of children.
    do {
        v = counts(d, n - 1, 90, 150);
        mean = d(100, 140);
        long long sum = 0;
        for (long long x : v) sum += x;
        // The last count is chosen so that the total is exactly n times the mean, which makes the
        // answer a whole number. For example, with n = 4, counts 100, 110 and 120, and mean 115,
        // the last count is 460 - 330 = 130.
        v << n * mean - sum;
    } while (v.back() < 90 || v.back() > 160 || std::count(v.begin(), v.end(), v.back()) > 1);
    const QString shown = table(QStringLiteral("第一小组同学1分钟跳绳的成绩如下表。"), QStringLiteral("姓名"), names.mid(0, n), {{QStringLiteral("成绩/下"), v}});
    return ask(shown + QStringLiteral("他们平均每人1分钟跳多少下？"), N(mean), QStringLiteral("下"));
}

} // namespace

// Sends each table item to its own builder; any other item gets an empty PaperItemText.
PaperItemText TableItem(Draw& d, PaperItem item)
{
    switch (item) {
    case PaperItem::TableG1: return tableG1(d);
    case PaperItem::TableG2: return tableG2(d);
    case PaperItem::TableTwoRows: return tableTwoRows(d);
    case PaperItem::TableAverage: return tableAverage(d);
    default: return {};
    }
}

} // namespace paperitem
