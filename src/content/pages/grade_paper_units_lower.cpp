// The papers' items of the units of grades 1 to 3 that are more than sums: places in a
// row, shapes and solids, patterns, angles, views, arrangements, symmetry and moves,
// reasoning, numbers to 10000, overlapping groups, times as many.
#include "pages/grade_paper_item_parts.h"

#include <QList>
#include <algorithm>
#include <array>
#include <cmath>

namespace paperitem {

namespace {

// A list to choose from: the answer one of the options, the text after it `unit`.
PaperItemText picked(QString text, QString answer, QStringList options, QString unit)
{
    PaperItemText t = fill(std::move(text), std::move(answer), std::move(unit));
    t.options = std::move(options);
    return t;
}

// Three options A, B and C under the question, one of them right.
PaperItemText lettered(const QString& stem, const QStringList& options, int right)
{
    static const QString kLetters = QStringLiteral("ABC");
    PaperItemText t = fill(stem, kLetters.mid(right, 1), QStringLiteral("。"));
    t.tail = QStringLiteral("<br>");
    for (int k = 0; k < options.size(); ++k) {
        t.options << kLetters.mid(k, 1);
        t.tail += (k ? QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;") : QString()) + kLetters.mid(k, 1) + QStringLiteral(". ") + options[k];
    }
    return t;
}

// One of `right` and two of `wrong`, in a random order.
PaperItemText oneOf(Draw& d, const QString& stem, const QStringList& right, QStringList wrong)
{
    const int at = static_cast<int>(d(0, 2));
    QStringList options;
    for (int k = 0; k < 3; ++k)
        options << (k == at ? right[d(0, right.size() - 1)] : wrong.takeAt(d(0, wrong.size() - 1)));
    return lettered(stem, options, at);
}

QStringList strings(std::initializer_list<const char16_t*> list)
{
    QStringList out;
    for (const char16_t* s : list) out << S(s);
    return out;
}

// 位置: a place counted from the other end, a queue with oneself, three in a row.
PaperItemText position(Draw& d)
{
    switch (d(0, 2)) {
    case 0: {
        const long long n = d(5, 10), x = d(1, n);
        return fill(QStringLiteral("一排有") + N(n) + QStringLiteral("个小朋友，从左边数，小明排第") + N(x) + QStringLiteral("个；从右边数，小明排第"),
                    N(n + 1 - x), QStringLiteral("个。"));
    }
    case 1: {
        const long long before = d(1, 6), after = d(1, 9 - before);
        return fill(QStringLiteral("小朋友排队做操，小红前面有") + N(before) + QStringLiteral("人，后面有") + N(after) + QStringLiteral("人，这一队一共有"),
                    N(before + after + 1), QStringLiteral("人。"));
    }
    default: {
        // Three in a row, told by two neighbours; the one asked for named from the list.
        const bool shelf = d(0, 1) == 0;
        QStringList things = shelf ? strings({u"故事书", u"数学书", u"字典", u"画册"}) : strings({u"小猫", u"小狗", u"小兔", u"小鸡"});
        QStringList row; // left to right, or top to bottom
        while (row.size() < 3) row << things.takeAt(d(0, things.size() - 1));
        const QString first = shelf ? QStringLiteral("上面") : QStringLiteral("左边"), second = shelf ? QStringLiteral("下面") : QStringLiteral("右边");
        const auto told = [&](int k) {
            // Row k and k+1 said one way or the other.
            return d(0, 1) == 0 ? row[k] + QStringLiteral("在") + row[k + 1] + QStringLiteral("的") + first
                                : row[k + 1] + QStringLiteral("在") + row[k] + QStringLiteral("的") + second;
        };
        QString clues = d(0, 1) == 0 ? told(0) + QStringLiteral("，") + told(1) : told(1) + QStringLiteral("，") + told(0);
        const QString where = shelf ? QStringLiteral("书架有三层，每层放着一样东西，") : QStringLiteral("三只小动物站成一排，");
        const long long asked = d(0, 2);
        const QString question = asked == 1 ? QStringLiteral("中间的是") : QStringLiteral("最") + (asked == 0 ? first : second) + QStringLiteral("的是");
        QStringList options = row;
        std::sort(options.begin(), options.end());
        return picked(where + clues + QStringLiteral("。") + question, row[asked], options, QStringLiteral("。"));
    }
    }
}

// Things of everyday life by the solid they look like.
const std::array<QStringList, 4>& solids()
{
    static const std::array<QStringList, 4> things = {strings({u"牙膏盒", u"砖块", u"火柴盒"}), strings({u"魔方", u"骰子"}),
                                                      strings({u"易拉罐", u"薯片筒"}), strings({u"乒乓球", u"篮球", u"足球"})};
    return things;
}

// 认识图形（一）: which solid a thing is, or which thing is a solid.
PaperItemText solidShapes(Draw& d)
{
    const QStringList names = strings({u"长方体", u"正方体", u"圆柱", u"球"});
    const int shape = static_cast<int>(d(0, 3));
    const QStringList& own = solids()[shape];
    if (d(0, 1) == 0) return picked(own[d(0, own.size() - 1)] + QStringLiteral("的形状是"), names[shape], names, QStringLiteral("。"));
    QStringList others;
    for (int k = 0; k < 4; ++k)
        if (k != shape) others << solids()[k][d(0, solids()[k].size() - 1)];
    return oneOf(d, QStringLiteral("下面的物体中，形状是") + names[shape] + QStringLiteral("的是"), own, others);
}

// 认识图形（二）: a row of shapes drawn in the page, one kind counted.
PaperItemText flatShapes(Draw& d)
{
    enum Shape { Triangle, Square, Oblong, Circle };
    const long long count = d(6, 9);
    QList<int> shapes;
    for (long long k = 0; k < count; ++k) shapes << static_cast<int>(d(0, 3));
    static const int kAsked[] = {Triangle, Square, Circle};
    const int asked = d.pick(kAsked);
    if (!shapes.contains(asked)) shapes[d(0, count - 1)] = asked;
    static const char16_t* const kFills[] = {u"#f6c1c1", u"#bfe3c0", u"#c4d7f2", u"#f7e3a1"};
    // Narrow enough for nine in the page beside the tree.
    QString svg = QStringLiteral("<svg width=\"%1\" height=\"52\" viewBox=\"0 0 %1 52\">").arg(count * 46 + 6);
    for (long long k = 0; k < count; ++k) {
        const long long x = 6 + k * 46;
        const QString paint = QStringLiteral(" fill=\"%1\" stroke=\"#333\" stroke-width=\"2\"").arg(S(kFills[d(0, 3)]));
        switch (shapes[k]) {
        case Triangle: svg += QStringLiteral("<polygon points=\"%1,46 %2,46 %3,6\"%4/>").arg(x).arg(x + 38).arg(x + 19).arg(paint); break;
        case Square: svg += QStringLiteral("<rect x=\"%1\" y=\"8\" width=\"36\" height=\"36\"%2/>").arg(x + 1).arg(paint); break;
        case Oblong: svg += QStringLiteral("<rect x=\"%1\" y=\"14\" width=\"38\" height=\"24\"%2/>").arg(x).arg(paint); break;
        default: svg += QStringLiteral("<circle cx=\"%1\" cy=\"26\" r=\"19\"%2/>").arg(x + 19).arg(paint); break;
        }
    }
    svg += QStringLiteral("</svg>");
    static const char16_t* const kNames[] = {u"三角形", u"正方形", u"长方形", u"圆"};
    return fill(QStringLiteral("数一数，下面有几个") + S(kNames[asked]) + QStringLiteral("？<br>") + svg + QStringLiteral("<br>有"),
                N(std::count(shapes.begin(), shapes.end(), asked)), QStringLiteral("个") + S(kNames[asked]) + QStringLiteral("。"));
}

// 找规律: a row of numbers with one step, or beads whose colours repeat.
PaperItemText patterns(Draw& d)
{
    if (d(0, 1) == 0) {
        const long long step = d(0, 2) == 0 ? 10 : d(2, 5);
        const bool up = d(0, 1) == 0;
        const long long first = up ? d(1, 99 - 4 * step) : d(4 * step + 1, 99);
        QString text = QStringLiteral("按规律填数：");
        for (long long k = 0; k < 4; ++k) text += N(up ? first + k * step : first - k * step) + QStringLiteral("，");
        return fill(text, N(up ? first + 4 * step : first - 4 * step));
    }
    const QStringList colours = strings({u"红", u"黄", u"蓝", u"绿"});
    static const char* const kUnits[] = {"ab", "abb", "aab", "abc", "abbc"};
    const QString unit = QString::fromLatin1(d.pick(kUnits));
    QStringList left = colours, chosen;
    while (chosen.size() < 3) chosen << left.takeAt(d(0, left.size() - 1));
    const long long shown = d(2 * unit.size(), 3 * unit.size() - 1);
    QStringList row;
    for (long long k = 0; k < shown; ++k) row << chosen[unit[k % unit.size()].unicode() - u'a'];
    // Beads on a string: a row of colour words needs no crayons.
    const QString text = QStringLiteral("一串珠子按规律排列：") + row.join(u'、') + QStringLiteral("，");
    QStringList options = chosen.mid(0, unit.contains(u'c') ? 3 : 2);
    std::sort(options.begin(), options.end());
    return picked(text + QStringLiteral("下一颗是"), chosen[unit[shown % unit.size()].unicode() - u'a'], options, QStringLiteral("色。"));
}

// 角的初步认识: the hands at a whole hour, the right angles of a shape, a set square.
// An angle drawn in the page: a ray to the right and one opened by `degrees`, a right
// angle marked with its small square as the textbooks draw it.
PaperItemText drawnAngle(Draw& d)
{
    static const long long kOpenings[] = {30, 40, 45, 50, 60, 70, 90, 90, 90, 110, 120, 135, 150, 160};
    const long long degrees = d.pick(kOpenings);
    const double turn = static_cast<double>(degrees) * 3.14159265358979 / 180.0;
    const long long vx = 110, vy = 100, length = 90;
    const long long x = vx + std::llround(length * std::cos(turn)), y = vy - std::llround(length * std::sin(turn));
    QString svg = QStringLiteral("<svg width=\"250\" height=\"110\" viewBox=\"0 0 250 110\">");
    svg += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\" stroke=\"#333\" stroke-width=\"3\"/>").arg(vx).arg(vy).arg(vx + 120);
    svg += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"#333\" stroke-width=\"3\"/>").arg(vx).arg(vy).arg(x).arg(y);
    if (degrees == 90)
        svg += QStringLiteral("<polyline points=\"%1,%2 %1,%3 %4,%3\" fill=\"none\" stroke=\"#c33\" stroke-width=\"2\"/>").arg(vx + 14).arg(vy).arg(vy - 14).arg(vx);
    svg += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"3\" fill=\"#333\"/></svg>").arg(vx).arg(vy);
    const QString kind = degrees < 90 ? QStringLiteral("锐角") : degrees == 90 ? QStringLiteral("直角") : QStringLiteral("钝角");
    return picked(QStringLiteral("下面的角是什么角？<br>") + svg + QStringLiteral("<br>这个角是"), kind, strings({u"锐角", u"直角", u"钝角"}),
                  QStringLiteral("。"));
}

PaperItemText anglesFirst(Draw& d)
{
    if (d(0, 2) == 0) return drawnAngle(d);
    if (d(0, 1) == 0) {
        static const long long kHours[] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11};
        const long long h = d.pick(kHours), apart = std::min(h, 12 - h);
        const QString kind = apart < 3 ? QStringLiteral("锐角") : apart == 3 ? QStringLiteral("直角") : QStringLiteral("钝角");
        return picked(QStringLiteral("钟面上") + N(h) + QStringLiteral("时整，时针和分针组成的角是"), kind,
                      strings({u"锐角", u"直角", u"钝角"}), QStringLiteral("。"));
    }
    static const struct {
        const char16_t* text;
        long long answer;
        const char16_t* unit;
    } kFacts[] = {{u"一个长方形有", 4, u"个直角。"}, {u"一个正方形有", 4, u"个直角。"}, {u"一块三角尺上有", 1, u"个直角。"},
                  {u"一个角有", 2, u"条边。"},       {u"一个角有", 1, u"个顶点。"},       {u"把一张长方形纸剪去一个角，它最少还有", 3, u"个角。"}};
    const auto& f = d.pick(kFacts);
    return fill(S(f.text), N(f.answer), S(f.unit));
}

// 观察物体（一）: a row of cubes from three sides, or one thing from one side.
PaperItemText viewsFirst(Draw& d)
{
    if (d(0, 1) == 0) {
        const long long n = d(2, 6);
        static const char16_t* const kSides[] = {u"正面", u"上面", u"左面"};
        const long long side = d(0, 2);
        return fill(QStringLiteral("桌上从左到右摆着") + N(n) + QStringLiteral("个同样的正方体，从") + S(kSides[side]) + QStringLiteral("看，能看到"),
                    N(side == 2 ? 1 : n), QStringLiteral("个正方形。"));
    }
    static const struct {
        const char16_t* thing;
        const char16_t* side;
        const char16_t* seen;
    } kViews[] = {{u"一个魔方", u"正面", u"正方形"},       {u"一个魔方", u"上面", u"正方形"},         {u"一个立着的易拉罐", u"正面", u"长方形"},
                  {u"一个立着的易拉罐", u"上面", u"圆"}, {u"一个平放的牙膏盒", u"上面", u"长方形"}, {u"一个乒乓球", u"正面", u"圆"}};
    const auto& v = d.pick(kViews);
    return picked(QStringLiteral("从") + S(v.side) + QStringLiteral("看") + S(v.thing) + QStringLiteral("，看到的形状是"), S(v.seen),
                  strings({u"正方形", u"长方形", u"圆"}), QStringLiteral("。"));
}

// Distinct digits 1 to 9, or one of them 0.
QList<long long> cards(Draw& d, int count, bool zero)
{
    QList<long long> v;
    if (zero) v << 0;
    while (v.size() < count) {
        const long long x = d(1, 9);
        if (!v.contains(x)) v << x;
    }
    std::sort(v.begin(), v.end());
    return v;
}

QString listed(const QList<long long>& v)
{
    QStringList parts;
    for (long long x : v) parts << N(x);
    return parts.join(u'、');
}

// Numbers of `places` digits made of distinct cards, none beginning with 0.
long long arrangements(const QList<long long>& v, int places)
{
    long long first = 0, rest = 1;
    for (long long x : v) first += x != 0 ? 1 : 0;
    for (int k = 1; k < places; ++k) rest *= static_cast<long long>(v.size()) - k;
    return first * rest;
}

// 搭配（一）: two-digit numbers of three cards, clothes to wear, handshakes.
PaperItemText pairingFirst(Draw& d)
{
    switch (d(0, 2)) {
    case 0: {
        const QList<long long> v = cards(d, 3, d(0, 2) == 0);
        return fill(QStringLiteral("用") + listed(v) + QStringLiteral("三张数字卡片，每次取两张摆成一个两位数，一共可以摆成"), N(arrangements(v, 2)),
                    QStringLiteral("个不同的两位数。"));
    }
    case 1: {
        const long long tops = d(2, 4), trousers = d(2, 3);
        return fill(QStringLiteral("小芳有") + N(tops) + QStringLiteral("件上衣和") + N(trousers)
                        + QStringLiteral("条裙子，每次穿一件上衣和一条裙子，一共有"),
                    N(tops * trousers), QStringLiteral("种不同的穿法。"));
    }
    default: {
        const long long n = d(3, 5);
        return fill(N(n) + QStringLiteral("个小朋友见面，每两人握一次手，一共要握"), N(n * (n - 1) / 2), QStringLiteral("次手。"));
    }
    }
}

// 图形的运动（一）: a character with an axis, a move that slides or turns, a slide counted.
PaperItemText motion(Draw& d)
{
    switch (d(0, 2)) {
    case 0:
        return oneOf(d, QStringLiteral("下面的汉字中，是轴对称图形的是"), strings({u"中", u"田", u"王", u"工", u"土", u"日", u"山", u"口"}),
                     strings({u"你", u"的", u"我", u"好", u"他", u"地", u"把", u"红"}));
    case 1: {
        const QStringList slides = strings({u"电梯上下运行", u"拉开抽屉", u"推开推拉窗", u"升国旗"});
        const QStringList turns = strings({u"风车转动", u"电风扇的叶片转动", u"拧开水龙头", u"钟面上指针走动"});
        const bool slide = d(0, 1) == 0;
        return oneOf(d, QStringLiteral("下面的现象中，属于") + (slide ? QStringLiteral("平移") : QStringLiteral("旋转")) + QStringLiteral("的是"),
                     slide ? slides : turns, slide ? turns : slides);
    }
    default: {
        const long long from = d(1, 6), by = d(2, 8);
        return fill(QStringLiteral("方格纸上，一面小旗的旗杆原来在第") + N(from) + QStringLiteral("条竖线上，向右平移后在第") + N(from + by)
                        + QStringLiteral("条竖线上，小旗向右平移了"),
                    N(by), QStringLiteral("格。"));
    }
    }
}

// 推理: three children, three books, clues of what each does not hold until one answer is left.
PaperItemText reasoning(Draw& d)
{
    const QStringList books = strings({u"语文", u"数学", u"美术"});
    QStringList names = strings({u"小明", u"小红", u"小刚", u"小丽", u"小军"}), kids;
    while (kids.size() < 3) kids << names.takeAt(d(0, names.size() - 1));
    std::array<int, 3> holds{0, 1, 2};
    for (int k = 2; k > 0; --k) std::swap(holds[k], holds[d(0, k)]);
    // Every clue "kid k does not hold book b"; clues added until one order of books fits.
    std::vector<std::pair<int, int>> all, clues;
    for (int k = 0; k < 3; ++k)
        for (int b = 0; b < 3; ++b)
            if (holds[k] != b) all.emplace_back(k, b);
    const auto fits = [&] {
        int count = 0;
        std::array<int, 3> p{0, 1, 2};
        do {
            bool ok = true;
            for (const auto& [k, b] : clues) ok = ok && p[k] != b;
            count += ok ? 1 : 0;
        } while (std::next_permutation(p.begin(), p.end()));
        return count;
    };
    while (fits() > 1) clues.push_back(all[d(0, static_cast<long long>(all.size()) - 1)]);
    std::sort(clues.begin(), clues.end());
    clues.erase(std::unique(clues.begin(), clues.end()), clues.end());
    QString text = kids.join(u'、') + QStringLiteral("三人各拿一本书，分别是语文书、数学书和美术书。");
    QStringList said;
    for (int k = 0; k < 3; ++k) {
        QStringList of;
        for (const auto& [who, b] : clues)
            if (who == k) of << books[b];
        if (of.isEmpty()) continue;
        QString s = kids[k] + QStringLiteral("拿的不是") + of[0] + QStringLiteral("书");
        if (of.size() > 1) s += QStringLiteral("，也不是") + of[1] + QStringLiteral("书");
        said << s;
    }
    const int asked = static_cast<int>(d(0, 2));
    return picked(text + said.join(u'；') + QStringLiteral("。") + kids[asked] + QStringLiteral("拿的是"), books[holds[asked]], books,
                  QStringLiteral("书。"));
}

// 万以内数的认识: a number made of its places, hundreds counted, the neighbours of a number.
PaperItemText numbersTenThousand(Draw& d)
{
    switch (d(0, 2)) {
    case 0: {
        // Some places empty, as 3个千和5个一 is 3005.
        long long digits[] = {d(1, 9), 0, 0, 0};
        do
            for (int k = 1; k < 4; ++k) digits[k] = d(0, 2) == 0 ? 0 : d(1, 9);
        while (digits[1] + digits[2] + digits[3] == 0);
        static const char16_t* const kNames[] = {u"个千", u"个百", u"个十", u"个一"};
        QStringList parts;
        for (int k = 0; k < 4; ++k)
            if (digits[k] != 0) parts << N(digits[k]) + S(kNames[k]);
        const QString joined = parts.mid(0, parts.size() - 1).join(u'、') + QStringLiteral("和") + parts.last();
        return fill(QStringLiteral("由") + joined + QStringLiteral("组成的数是"), N(digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3]));
    }
    case 1: {
        const long long n = d(11, 99);
        return fill(N(n) + QStringLiteral("个百是"), N(100 * n));
    }
    default: {
        // Whole hundreds or thousands, whose neighbours turn the places over: 2999 and 3001.
        const long long x = d(0, 1) == 0 ? 1000 * d(1, 9) : 100 * d(11, 99);
        if (d(0, 1) == 0) return fill(QStringLiteral("与") + N(x) + QStringLiteral("相邻的两个数是"), N(x - 1), QStringLiteral("和") + N(x + 1));
        return fill(QStringLiteral("与") + N(x) + QStringLiteral("相邻的两个数是") + N(x - 1) + QStringLiteral("和"), N(x + 1));
    }
    }
}

// 集合: two groups with some in both; all of them, or those in neither.
PaperItemText sets(Draw& d)
{
    const long long a = d(8, 25), b = d(8, 25), both = d(2, std::min(a, b) - 2);
    if (d(0, 1) == 0)
        return ask(QStringLiteral("三（1）班参加跳绳比赛的有") + N(a) + QStringLiteral("人，参加踢毽子比赛的有") + N(b) + QStringLiteral("人，两项都参加的有") + N(both)
                       + QStringLiteral("人。参加这两项比赛的一共有多少人？"),
                   N(a + b - both), QStringLiteral("人"));
    const long long neither = d(1, 9), all = a + b - both + neither;
    return ask(QStringLiteral("三（2）班有") + N(all) + QStringLiteral("名同学，喜欢画画的有") + N(a) + QStringLiteral("人，喜欢唱歌的有") + N(b)
                   + QStringLiteral("人，两样都喜欢的有") + N(both) + QStringLiteral("人。两样都不喜欢的有多少人？"),
               N(neither), QStringLiteral("人"));
}

// 倍的认识: how many times, a number times as many, the number of which it is times as many.
PaperItemText timesFirst(Draw& d)
{
    const long long b = d(2, 9), q = d(2, 9);
    switch (d(0, 2)) {
    case 0: return fill(N(b * q) + QStringLiteral("是") + N(b) + QStringLiteral("的"), N(q), QStringLiteral("倍。"));
    case 1: return fill(N(b) + QStringLiteral("的") + N(q) + QStringLiteral("倍是"), N(b * q), QStringLiteral("。"));
    default: return fill(QStringLiteral("一个数的") + N(q) + QStringLiteral("倍是") + N(b * q) + QStringLiteral("，这个数是"), N(b), QStringLiteral("。"));
    }
}

// 搭配（二）: three-digit numbers of cards, two posts filled, matches of a league, a breakfast.
PaperItemText pairingSecond(Draw& d)
{
    switch (d(0, 3)) {
    case 0: {
        const QList<long long> v = cards(d, 3, d(0, 2) == 0);
        return fill(QStringLiteral("用") + listed(v) + QStringLiteral("三张数字卡片，可以摆成"), N(arrangements(v, 3)), QStringLiteral("个不同的三位数。"));
    }
    case 1: {
        const long long n = d(3, 5);
        return fill(QStringLiteral("从") + N(n) + QStringLiteral("名同学中选出正、副班长各一名，一共有"), N(n * (n - 1)), QStringLiteral("种不同的选法。"));
    }
    case 2: {
        const long long n = d(4, 6);
        return fill(N(n) + QStringLiteral("支球队进行比赛，每两支球队之间都要比赛一场，一共要比赛"), N(n * (n - 1) / 2), QStringLiteral("场。"));
    }
    default: {
        const long long drinks = d(2, 4), snacks = d(2, 5);
        return fill(QStringLiteral("早餐有") + N(drinks) + QStringLiteral("种饮料和") + N(snacks) + QStringLiteral("种点心，选一种饮料和一种点心，一共有"),
                    N(drinks * snacks), QStringLiteral("种不同的搭配。"));
    }
    }
}

} // namespace

PaperItemText LowerUnitItem(Draw& d, PaperItem item)
{
    switch (item) {
    case PaperItem::Position: return position(d);
    case PaperItem::SolidShapes: return solidShapes(d);
    case PaperItem::FlatShapes: return flatShapes(d);
    case PaperItem::Patterns: return patterns(d);
    case PaperItem::AnglesFirst: return anglesFirst(d);
    case PaperItem::ViewsFirst: return viewsFirst(d);
    case PaperItem::PairingFirst: return pairingFirst(d);
    case PaperItem::Motion: return motion(d);
    case PaperItem::Reasoning: return reasoning(d);
    case PaperItem::NumbersTenThousand: return numbersTenThousand(d);
    case PaperItem::Sets: return sets(d);
    case PaperItem::TimesFirst: return timesFirst(d);
    case PaperItem::PairingSecond: return pairingSecond(d);
    default: return {};
    }
}

} // namespace paperitem
