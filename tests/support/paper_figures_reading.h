/*
 * read() first strips the words in front of the answer field. It then tries one problem pattern
 * after another; the first that fits sets the topic and works out the answer, either from the
 * numbers the pattern captured or from the SVG. The SVG is taken apart by small regex scanners
 * that expect attributes in a fixed order and keep the coordinates as drawn, with y growing
 * downwards. The chart and pie readers check each value against the label written on the page and
 * give nothing when the two disagree. For a choice question, the answer is the 1 or 0 that
 * chosenRight returns.
 */
#pragma once
// The papers' units of grades 4 to 6 read back as a child reads them: the words of the
// problem, and its figure or chart taken apart into the shapes, bars, points and sectors
// the page draws. Each answer is worked out here in its own way (a pan filled round by
// round, counts tried one by one, heights tried in every cell), never by the papers' code.
#include "support/exact_arithmetic.h"

#include <QLineF>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <set>
#include <vector>

namespace figures {

using exact::Q;

// read() returns this with a topic but no answer when the figure does not check out, and returns
// it wholly empty when no pattern fits.
struct Reading {
    std::optional<Q> answer; // the true answer; a choice reads 1 when its tag is the one right option
    QString topic;           // the unit the problem asks
};

// texts() only matches a text element that has a text-anchor attribute after its coordinates and
// no nested tags.
struct Text {
    double x, y;
    QString text, anchor;
};
// cls stays empty when the line has no class attribute.
struct Line {
    double x1, y1, x2, y2;
    QString stroke, cls;
};
// Only the position and size are kept; fill and other later attributes are ignored.
struct Rect {
    double x, y, w, h;
};

inline double num(const QString& s) { return s.toDouble(); }

// Each pattern compiled once: the readers run over thousands of papers.
inline const QRegularExpression& pattern(const char16_t* p)
{
    // The cache is keyed by the literal's pointer, not its contents, so each pattern is compiled
    // the first time its literal is passed in.
    static QHash<const char16_t*, QRegularExpression> compiled;
    auto it = compiled.find(p);
    if (it == compiled.end()) it = compiled.insert(p, QRegularExpression(QString::fromUtf16(p)));
    return *it;
}

inline std::vector<Text> texts(const QString& html)
{
    std::vector<Text> out;
    // The attributes must come in the order x, y, then text-anchor; a negative coordinate is
    // accepted here but not by the other scanners.
    static const QRegularExpression re(QStringLiteral("<text x=\"(-?[\\d.]+)\" y=\"(-?[\\d.]+)\"[^>]*text-anchor=\"(\\w+)\"[^>]*>([^<]*)</text>"));
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out.push_back({num(m.captured(1)), num(m.captured(2)), m.captured(4), m.captured(3)});
    }
    return out;
}

inline std::vector<Line> lines(const QString& html)
{
    std::vector<Line> out;
    static const QRegularExpression re(
        QStringLiteral("<line(?: class=\"(\\w+)\")? x1=\"([\\d.]+)\" y1=\"([\\d.]+)\" x2=\"([\\d.]+)\" y2=\"([\\d.]+)\" stroke=\"([^\"]+)\""));
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out.push_back({num(m.captured(2)), num(m.captured(3)), num(m.captured(4)), num(m.captured(5)), m.captured(6), m.captured(1)});
    }
    return out;
}

inline std::vector<Rect> rects(const QString& html)
{
    std::vector<Rect> out;
    // The attributes must come as x, y, width, height.
    static const QRegularExpression re(QStringLiteral("<rect x=\"([\\d.]+)\" y=\"([\\d.]+)\" width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out.push_back({num(m.captured(1)), num(m.captured(2)), num(m.captured(3)), num(m.captured(4))});
    }
    return out;
}

inline std::vector<QList<QPointF>> polygons(const QString& html)
{
    std::vector<QList<QPointF>> out;
    // Each points attribute is split into its x,y pairs in the order drawn; read() relies on that
    // order for the slide check.
    static const QRegularExpression re(QStringLiteral("<polygon points=\"([^\"]+)\"")), pair(QStringLiteral("([\\d.]+),([\\d.]+)"));
    for (auto it = re.globalMatch(html); it.hasNext();) {
        QList<QPointF> p;
        for (auto q = pair.globalMatch(it.next().captured(1)); q.hasNext();) {
            const auto m = q.next();
            p << QPointF(num(m.captured(1)), num(m.captured(2)));
        }
        out.push_back(p);
    }
    return out;
}

inline std::vector<QPointF> circles(const QString& html)
{
    std::vector<QPointF> out;
    // Only the centre is kept; the radius is ignored.
    static const QRegularExpression re(QStringLiteral("<circle cx=\"([\\d.]+)\" cy=\"([\\d.]+)\""));
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out.emplace_back(num(m.captured(1)), num(m.captured(2)));
    }
    return out;
}

// The options under a choice, by letter.
inline QMap<QString, QString> options(const QString& html)
{
    QMap<QString, QString> out;
    // Only the text after the closing select tag is searched. When there is no select, the whole
    // page is searched. For example, "B. 钝角" gives key B and value 钝角, with the value cut at the
    // next & or <.
    const qsizetype at = html.indexOf(QStringLiteral("</select>"));
    static const QRegularExpression re(QStringLiteral("([A-D])\\. ([^&<]+)"));
    for (auto it = re.globalMatch(html.mid(at < 0 ? 0 : at)); it.hasNext();) {
        const auto m = it.next();
        out.insert(m.captured(1), m.captured(2).trimmed());
    }
    return out;
}

// A choice is right when exactly one option is what the figure or the words say and the
// tag names it.
inline Q chosenRight(const QMap<QString, QString>& opts, const QString& tag, const std::function<bool(const QString&)>& fits)
{
    // QMap iterates in key order, so right is sorted. Zero fits, two fits, or one fit under
    // another letter all give 0.
    QStringList right;
    for (auto it = opts.cbegin(); it != opts.cend(); ++it)
        if (fits(it.value())) right << it.key();
    return Q::of(right == QStringList{tag} ? 1 : 0);
}

// A pan of k: each round the k cakes with the most sides left go on it.
inline long long panRounds(long long cakes, long long pan)
{
    // Each cake starts with two sides to bake. For 3 cakes and a pan of 2 the sides left go
    // [2,2,2] to [1,1,2], sorted to [2,1,1], then [1,0,1], sorted to [1,1,0], then [0,0,0], so it
    // takes 3 rounds. With no cakes the loop never runs and the result is 0.
    std::vector<int> left(static_cast<size_t>(cakes), 2);
    long long rounds = 0;
    while (std::any_of(left.begin(), left.end(), [](int s) { return s > 0; })) {
        std::sort(left.rbegin(), left.rend());
        for (long long k = 0; k < pan && k < cakes; ++k)
            if (left[static_cast<size_t>(k)] > 0) --left[static_cast<size_t>(k)];
        ++rounds;
    }
    return rounds;
}

// The spacing of the light grid: the least gap between two of its vertical lines.
inline double gridCell(const std::vector<Line>& ls)
{
    std::vector<double> xs;
    for (const Line& l : ls)
        if (l.x1 == l.x2 && l.stroke == QStringLiteral("#bbb")) xs.push_back(l.x1);
    std::sort(xs.begin(), xs.end());
    double cell = 1e9;
    // Equal x values are skipped so that a repeated line gives no zero gap. With fewer than two
    // distinct lines the result stays 1e9.
    for (size_t i = 1; i < xs.size(); ++i)
        if (xs[i] > xs[i - 1]) cell = std::min(cell, xs[i] - xs[i - 1]);
    return cell;
}

inline bool inside(const QList<QPointF>& poly, QPointF p)
{
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    // Only the polygon's bounding box is tested, with strict bounds, so a point on an edge counts
    // as outside.
    for (const QPointF& q : poly) x0 = std::min(x0, q.x()), y0 = std::min(y0, q.y()), x1 = std::max(x1, q.x()), y1 = std::max(y1, q.y());
    return p.x() > x0 && p.x() < x1 && p.y() > y0 && p.y() < y1;
}

inline const Text* textOf(const std::vector<Text>& ts, const QString& t)
{
    // Returns the first text with exactly this content; the pointer is valid only while the vector
    // lives.
    for (const Text& x : ts)
        if (x.text == t) return &x;
    return nullptr;
}

inline std::set<std::pair<long long, long long>> pointSet(const QList<QPointF>& p)
{
    std::set<std::pair<long long, long long>> s;
    // Rounding to whole units makes two shapes compare equal whatever order their vertices come
    // in, and despite small float differences.
    for (const QPointF& q : p) s.insert({std::llround(q.x()), std::llround(q.y())});
    return s;
}

// A chart's scale: the axis is the black horizontal line, the light lines stand ten apart.
struct Scale {
    double base = 0, perTen = 0;
    // For example, with base 300, perTen 30 and y 180, the value is (120/30)*10 = 40.
    Q at(double y) const { return Q::of(std::llround((base - y) / perTen * 10)); }
};
inline std::optional<Scale> scaleOf(const std::vector<Line>& ls)
{
    Scale s;
    std::vector<double> light;
    for (const Line& l : ls) {
        if (l.y1 != l.y2) continue;
        // The last black horizontal line becomes the axis; lines of any other colour are taken as
        // grid lines.
        if (l.stroke == QStringLiteral("#000")) s.base = l.y1;
        else light.push_back(l.y1);
    }
    std::sort(light.begin(), light.end());
    // A base of 0 also stands for "no axis", so an axis drawn at y = 0 is rejected as well.
    if (light.size() < 2 || s.base == 0) return std::nullopt;
    // The gap between the two topmost grid lines is taken as the step for ten.
    s.perTen = light[1] - light[0];
    return s;
}

// The category under a bar or point: the label under the axis nearest to it.
inline QString under(const std::vector<Text>& ts, const Scale& s, double x)
{
    const Text* best = nullptr;
    for (const Text& t : ts)
        if (t.y > s.base && (!best || std::abs(t.x - x) < std::abs(best->x - x))) best = &t;
    return best ? best->text : QString();
}

// A bar chart or a line chart: each category's value read off the scale, and checked
// against the number written over it.
inline std::optional<QMap<QString, Q>> chartValues(const QString& html, bool bars)
{
    const auto ls = lines(html);
    const auto s = scaleOf(ls);
    if (!s) return std::nullopt;
    const auto ts = texts(html);
    QMap<QString, Q> v;
    std::vector<QPointF> tops;
    if (bars)
        for (const Rect& r : rects(html)) {
            // A bar whose foot is more than half a unit off the axis makes the whole chart
            // unreadable.
            if (std::abs(r.y + r.h - s->base) > 0.5) return std::nullopt;
            tops.emplace_back(r.x + r.w / 2, r.y);
        }
    else tops = circles(html);
    for (const QPointF& top : tops) {
        const Q value = s->at(top.y());
        const QString name = under(ts, *s, top.x());
        bool labelled = false;
        for (const Text& t : ts)
            if (std::abs(t.x - top.x()) < 1 && t.y < top.y() && top.y() - t.y < 12) labelled = t.text == QString::number(value.n);
        // A missing label or a category read twice rejects the whole chart.
        if (!labelled || v.contains(name)) return std::nullopt;
        v.insert(name, value);
    }
    return v;
}

// A pie chart: each sector's share from its arc, checked against the label inside it.
inline std::optional<QMap<QString, Q>> pieShares(const QString& html)
{
    static const QRegularExpression sector(
        QStringLiteral("<path d=\"M([\\d.]+),([\\d.]+) L([\\d.]+),([\\d.]+) A([\\d.]+),[\\d.]+ 0 ([01]),1 ([\\d.]+),([\\d.]+) Z\""));
    const auto ts = texts(html);
    QMap<QString, Q> shares;
    int sectors = 0;
    for (auto it = sector.globalMatch(html); it.hasNext(); ++sectors) {
        const auto m = it.next();
        const double cx = num(m.captured(1)), cy = num(m.captured(2));
        // Turns from twelve o'clock, clockwise, as the eye goes round.
        const auto turn = [&](double x, double y) {
            // atan2(x - cx, cy - y) is 0 straight up and grows clockwise, because y grows
            // downwards. A point straight to the right of the centre gives pi/2, which is a
            // quarter turn, 0.25.
            double a = std::atan2(x - cx, cy - y) / (2 * std::numbers::pi);
            return a < 0 ? a + 1 : a;
        };
        const double from = turn(num(m.captured(3)), num(m.captured(4)));
        double to = turn(num(m.captured(7)), num(m.captured(8)));
        // A sector that crosses twelve o'clock ends at a turn below its start, so a whole turn is
        // added.
        if (to <= from) to += 1;
        // The large-arc flag has to agree with whether the sector spans more than half the circle.
        if ((to - from > 0.5) != (m.captured(6) == QStringLiteral("1"))) return std::nullopt;
        // The label whose middle lies within the sector: a name, and a percentage under it.
        const Text* name = nullptr;
        const Text* percent = nullptr;
        for (const Text& t : ts)
            for (const Text& below : ts) {
                // A label is a non-percent text with a percent text right under it at the same x,
                // at most 20 units lower.
                if (t.text.endsWith(u'%') || !below.text.endsWith(u'%') || below.x != t.x || below.y <= t.y || below.y - t.y > 20) continue;
                // The pair's middle is taken 4 units above their midpoint; the last pair found
                // inside the sector wins.
                double a = turn(t.x, (t.y + below.y) / 2 - 4);
                if (a < from) a += 1;
                if (a > from && a < to) name = &t, percent = &below;
            }
        if (!name || !percent) return std::nullopt;
        const long long p = percent->text.chopped(1).toLongLong();
        // The written percentage has to match the arc to within half a percent.
        if (std::abs((to - from) * 100 - static_cast<double>(p)) > 0.5) return std::nullopt;
        shares.insert(name->text, Q::of(p, 100));
    }
    Q sum = Q::of(0);
    for (const Q& x : shares) sum = sum + x;
    // The chart must have exactly four sectors with four distinct names whose shares add up to
    // exactly 1.
    if (sectors != 4 || shares.size() != 4 || !(sum == Q::of(1))) return std::nullopt;
    return shares;
}

inline Reading read(const QString& html, const QString& tag)
{
    Reading r;
    // Removing the whole SVG, every tag, &nbsp; and all whitespace leaves the problem as a single
    // run of characters for the patterns below.
    static const QRegularExpression tagsOut(QStringLiteral("<svg.*</svg>|<[^>]*>|&nbsp;|\\s"));
    // When there is no field, indexOf gives -1, and left(-1) keeps the whole page.
    const qsizetype field = html.indexOf(QRegularExpression(QStringLiteral("<(input|select)")));
    const QString t = QString(html.left(field)).remove(tagsOut);
    QRegularExpressionMatch m;
    // Each call overwrites m, so n() reads the captures of the last pattern tried. In an || chain
    // that is the one that matched, because evaluation stops there.
    const auto is = [&](const char16_t* p) {
        m = pattern(p).match(t);
        return m.hasMatch();
    };
    const auto n = [&](int i) { return m.captured(i).toLongLong(); };
    const auto opts = options(html);

    if (is(u"方格纸上画的四边形是")) {
        r.topic = QStringLiteral("平行四边形和梯形");
        const auto ps = polygons(html);
        // The answer is worked out only for one polygon with four vertices, and the reading then
        // has no answer.
        if (ps.size() != 1 || ps[0].size() != 4) return r;
        const QList<QPointF>& q = ps[0];
        const auto parallel = [&](int a, int b, int c, int d) {
            const QPointF u = q[b] - q[a], v = q[d] - q[c];
            // A zero cross product means the two sides are parallel. Sides 0-1 and 3-2 are
            // compared, then sides 1-2 and 0-3.
            return std::abs(u.x() * v.y() - u.y() * v.x()) < 1e-9;
        };
        const int pairs = parallel(0, 1, 3, 2) + parallel(1, 2, 0, 3);
        const QString name = pairs == 2 ? QStringLiteral("平行四边形") : pairs == 1 ? QStringLiteral("梯形") : QStringLiteral("都不是");
        r.answer = chosenRight(opts, tag, [&](const QString& o) { return o == name; });
    } else if (is(u"每次最多能烙(\\d+)张，饼的两面都要烙，每面要烙(\\d+)分钟。烙(\\d+)张饼至少需要多少分钟")) {
        r.topic = QStringLiteral("优化");
        // The number of cakes is the third number and the pan's size the first. Rounds times
        // minutes per side gives the time.
        r.answer = Q::of(panRounds(n(3), n(1)) * n(2));
    } else if (is(u"洗水壶(\\d+)分钟，接水(\\d+)分钟，烧水(\\d+)分钟，洗茶杯(\\d+)分钟，找茶叶(\\d+)分钟，沏茶(\\d+)分钟")) {
        // Cups and leaves wait for nothing: they are done while the water boils.
        r.topic = QStringLiteral("优化");
        // Washing the cups and finding the leaves together take the place of boiling only when
        // they last longer. For example, 1, 1, 10, 2, 1, 1 gives 1 + 1 + 10 + 1 = 13.
        r.answer = Q::of(n(1) + n(2) + std::max(n(3), n(4) + n(5)) + n(6));
    } else if (is(u"^(\\d+)°的角是")) {
        r.topic = QStringLiteral("角的分类");
        const long long a = n(1);
        r.answer = chosenRight(opts, tag, [&](const QString& o) {
            // An angle of 180 or more maps to an empty string, which matches no option, so the
            // reading is 0.
            return o == (a < 90 ? QStringLiteral("锐角") : a == 90 ? QStringLiteral("直角") : a < 180 ? QStringLiteral("钝角") : QString());
        });
    } else if (is(u"^∠1和∠2合起来是一个平角，∠1=(\\d+)°，∠2=$")) r.topic = QStringLiteral("角的分类"), r.answer = Q::of(180 - n(1));
    else if (is(u"^(\\d+)个直角合起来是$")) r.topic = QStringLiteral("角的分类"), r.answer = Q::of(90 * n(1));
    else if (is(u"从(正面|左面|上面)看，能看到几个正方形")) {
        // Each cube's front face: its height over the ground line in whole sides, a half
        // side more for the row behind.
        r.topic = QStringLiteral("观察物体");
        double ground = -1;
        for (const Line& l : lines(html))
            if (l.cls == QStringLiteral("ground")) ground = l.y1;
        std::set<std::pair<long long, long long>> front, left, top;
        for (const Rect& c : rects(html)) {
            // up measures the rectangle's top in cube sides above the ground. With ground 200 and
            // side 20, a top at 180 gives up 1, level 0 and row 0. A top at 150 gives up 2.5,
            // level 1 and row 1.
            const double up = (ground - c.y) / c.w;
            const long long level = std::llround(std::floor(up)) - 1, row = std::abs(up - std::floor(up) - 0.5) < 0.01 ? 1 : 0;
            // A back-row cube is drawn shifted half a side to the right, so that shift is taken
            // off its x before it is grouped into a column.
            const long long column = std::llround(c.x - static_cast<double>(row) * c.w / 2);
            front.insert({column, level}), left.insert({row, level}), top.insert({column, row});
        }
        const QString side = m.captured(1);
        // Each set counts the distinct squares one view shows, so cubes hidden behind one another
        // are counted once.
        r.answer = Q::of(static_cast<long long>((side == QStringLiteral("正面") ? front : side == QStringLiteral("左面") ? left : top).size()));
    } else if (is(u"图形②是图形①向(右|左|上|下)平移几格得到的")) {
        r.topic = QStringLiteral("图形的运动");
        const auto ps = polygons(html);
        const auto ts = texts(html);
        const Text* one = textOf(ts, QStringLiteral("①"));
        if (ps.size() != 2 || !one || ps[0].size() != ps[1].size()) return r;
        // The label ① is tested 5 units above its baseline, against each polygon's bounding box.
        const bool firstIsOne = inside(ps[0], {one->x, one->y - 5});
        const QList<QPointF>& a = firstIsOne ? ps[0] : ps[1];
        const QList<QPointF>& b = firstIsOne ? ps[1] : ps[0];
        const QPointF by = b[0] - a[0];
        for (qsizetype k = 0; k < a.size(); ++k)
            if (b[k] - a[k] != by) return r;
        const double cell = gridCell(lines(html));
        const QString way = m.captured(1);
        const double along = way == QStringLiteral("右") ? by.x() : way == QStringLiteral("左") ? -by.x() : way == QStringLiteral("下") ? by.y() : -by.y();
        const double across = way == QStringLiteral("右") || way == QStringLiteral("左") ? by.y() : by.x();
        // y grows downwards, so moving down is +y. For example, a shift of (60, 0) to the right on
        // a grid of 20 gives 3, and any sideways drift leaves no answer.
        if (across == 0 && along > 0) r.answer = Q::of(std::llround(along / cell));
    } else if (is(u"图形②是图形①绕点O怎样旋转得到的")) {
        r.topic = QStringLiteral("图形的运动");
        const auto ps = polygons(html);
        const auto cs = circles(html);
        const auto ts = texts(html);
        const Text* one = textOf(ts, QStringLiteral("①"));
        if (ps.size() != 2 || cs.size() != 1 || !one) return r;
        // ① is the triangle whose middle lies nearest its label.
        const auto middle = [](const QList<QPointF>& p) {
            QPointF c;
            for (const QPointF& q : p) c += q / static_cast<double>(p.size());
            return c;
        };
        // The label is again measured 5 units above its baseline.
        const auto far = [&](const QList<QPointF>& p) { return QLineF(middle(p), QPointF(one->x, one->y - 5)).length(); };
        const bool firstIsOne = far(ps[0]) < far(ps[1]);
        const QList<QPointF>& a = firstIsOne ? ps[0] : ps[1];
        const auto target = pointSet(firstIsOne ? ps[1] : ps[0]);
        const QPointF o = cs[0];
        // In the usual axes (y up), clockwise by 90° takes (x, y) to (y, -x).
        const auto turned = [&](const QString& how) {
            QList<QPointF> out;
            for (const QPointF& p : a) {
                // The offset from O is flipped into y-up coordinates and flipped back after the
                // turn.
                const double x = p.x() - o.x(), y = o.y() - p.y();
                // Any option other than the two quarter turns is treated as a half turn.
                QPointF q = how == QStringLiteral("顺时针旋转90°") ? QPointF(y, -x) : how == QStringLiteral("逆时针旋转90°") ? QPointF(-y, x) : QPointF(-x, -y);
                out << QPointF(o.x() + q.x(), o.y() - q.y());
            }
            return out;
        };
        // The turned vertices and ② are compared as rounded point sets, so the order of vertices
        // does not matter.
        r.answer = chosenRight(opts, tag, [&](const QString& how) { return pointSet(turned(how)) == target; });
    } else if (is(u"有(\\d+)个头；从下面数，有(\\d+)只脚。(鸡|兔)有多少只") || is(u"汽车和摩托车共(\\d+)辆，.*一共有(\\d+)个轮子。(汽车)有多少辆")
               || is(u"一共租了(\\d+)条船，.*一共坐了(\\d+)人。租了多少条(小船)")) {
        // Every split of the heads (cars, boats) tried until the legs (wheels, seats) fit.
        r.topic = QStringLiteral("鸡兔同笼");
        const QString asked = m.captured(3);
        // a counts the kind with first legs: chickens, cars or six-seat boats. For 10 heads and 28
        // legs, 2a + 4(10 - a) = 28 gives a = 6, so 6 chickens and 4 rabbits.
        const long long first = asked == QStringLiteral("汽车") ? 4 : asked == QStringLiteral("小船") ? 6 : 2,
                        second = asked == QStringLiteral("汽车") ? 2 : asked == QStringLiteral("小船") ? 4 : 4;
        std::vector<long long> fits;
        for (long long a = 0; a <= n(1); ++a)
            if (a * first + (n(1) - a) * second == n(2)) fits.push_back(asked == QStringLiteral("兔") || asked == QStringLiteral("小船") ? n(1) - a : a);
        // The answer is given only when exactly one split fits.
        if (fits.size() == 1) r.answer = Q::of(fits[0]);
    } else if (is(u"用数对\\((\\d+),(\\d+)\\)表示的地方是")) {
        // A place's column and row: the numbers under and beside the grid nearest to its dot.
        r.topic = QStringLiteral("位置");
        const auto ts = texts(html);
        double bottom = -1e9, leftmost = 1e9;
        // Column numbers sit on the lowest text row and row numbers in the leftmost text column.
        for (const Text& x : ts) bottom = std::max(bottom, x.y), leftmost = std::min(leftmost, x.x);
        const auto digits = [](const Text& x) {
            bool ok = false;
            x.text.toInt(&ok);
            return ok;
        };
        QString place;
        for (const QPointF& c : circles(html)) {
            const Text *col = nullptr, *row = nullptr, *name = nullptr;
            const auto nearer = [&](const Text* best, const Text& x) { return !best || QLineF(x.x, x.y, c.x(), c.y()).length() < QLineF(best->x, best->y, c.x(), c.y()).length(); };
            for (const Text& x : ts) {
                if (!digits(x) && nearer(name, x)) name = &x;
                if (digits(x) && x.y == bottom && (!col || std::abs(x.x - c.x()) < std::abs(col->x - c.x()))) col = &x;
                if (digits(x) && x.x == leftmost && (!row || std::abs(x.y - c.y()) < std::abs(row->y - c.y()))) row = &x;
            }
            // When several dots fit the pair, the last one's name is kept.
            if (col && row && name && col->text.toLongLong() == n(1) && row->text.toLongLong() == n(2)) place = name->text;
        }
        if (!place.isEmpty()) r.answer = chosenRight(opts, tag, [&](const QString& o) { return o == place; });
    } else if (is(u"盒子里有(\\d+)个红球和(\\d+)个黄球，.*可能性大")) {
        r.topic = QStringLiteral("可能性");
        // Equal counts choose 一样大.
        const QString more = n(1) > n(2) ? QStringLiteral("红球") : n(1) < n(2) ? QStringLiteral("黄球") : QStringLiteral("一样大");
        r.answer = chosenRight(opts, tag, [&](const QString& o) { return o == more; });
    } else if (is(u"^盒子里(?:只有|有)\\d+个(.)球(?:和\\d+个(.)球)?，任意摸出一个球，（）是(.)球")) {
        r.topic = QStringLiteral("可能性");
        // The filter drops the second colour's capture when it is empty because only one colour
        // was named.
        const QStringList in = QStringList{m.captured(1), m.captured(2)}.filter(QRegularExpression(QStringLiteral(".")));
        const QString asked = m.captured(3);
        const QString word = !in.contains(asked) ? QStringLiteral("不可能") : in.size() == 1 ? QStringLiteral("一定") : QStringLiteral("可能");
        r.answer = chosenRight(opts, tag, [&](const QString& o) { return o == word; });
    } else if (is(u"搭这个立体图形，(最少|最多)需要几个小正方体")) {
        // Every height from 1 to 3 in every square seen from above, kept when the columns'
        // tallest make the view from the front.
        r.topic = QStringLiteral("观察物体");
        // Rectangles are read separately from the top view and the front view; if a kind appears
        // twice, its later group replaces the earlier one.
        static const QRegularExpression group(QStringLiteral("<g class=\"(top|front)\">(.*?)</g>"));
        std::vector<Rect> above, ahead;
        for (auto it = group.globalMatch(html); it.hasNext();) {
            const auto g = it.next();
            (g.captured(1) == QStringLiteral("top") ? above : ahead) = rects(g.captured(2));
        }
        if (above.empty() || ahead.empty()) return r;
        const auto leftmost = [](const std::vector<Rect>& v) {
            double x = 1e9;
            for (const Rect& c : v) x = std::min(x, c.x);
            return x;
        };
        // The first top square's width is the cell size, and both views number their columns from
        // their own leftmost square.
        const double cell = above[0].w, a0 = leftmost(above), f0 = leftmost(ahead);
        QMap<long long, long long> seen;
        // The number of front squares in a column is the height that column must reach.
        for (const Rect& c : ahead) ++seen[std::llround((c.x - f0) / cell)];
        std::vector<long long> columnOf;
        for (const Rect& c : above) columnOf.push_back(std::llround((c.x - a0) / cell));
        long long fewest = -1, most = -1;
        // Heights run like an odometer over all 3^n choices. For two squares that is 9, from [1,1]
        // to [3,3].
        std::vector<long long> h(above.size(), 1);
        for (;;) {
            QMap<long long, long long> tallest;
            long long total = 0;
            for (size_t k = 0; k < h.size(); ++k) tallest[columnOf[k]] = std::max(tallest[columnOf[k]], h[k]), total += h[k];
            if (tallest == seen) {
                fewest = fewest < 0 ? total : std::min(fewest, total);
                most = std::max(most, total);
            }
            size_t k = 0;
            while (k < h.size() && h[k] == 3) h[k++] = 1;
            if (k == h.size()) break;
            ++h[k];
        }
        // fewest stays -1 when no choice of heights gives the front view, and then there is no
        // answer.
        if (fewest > 0) r.answer = Q::of(m.captured(1) == QStringLiteral("最少") ? fewest : most);
    } else if (is(u"^有(\\d+)(瓶钙片|个零件|盒饼干)，其中有1.是次品")) {
        // Each weighing leaves the third (rounded up) where the lighter one must be.
        r.topic = QStringLiteral("找次品");
        long long left = n(1), times = 0;
        while (left > 1) left = (left + 2) / 3, ++times;
        r.answer = Q::of(times);
    } else if (is(u"^学校在小明家(北|南)偏(东|西)(\\d+)°方向\\d+米处，小明家在学校（）方向")) {
        // Bearings as degrees from north, clockwise: the way back is half a turn round.
        r.topic = QStringLiteral("位置与方向");
        const auto degrees = [](const QString& ns, const QString& ew, long long a) {
            // 北偏西 a maps to 360 - a, and the % 360 turns 北偏西0 into 0. For example, 北偏东30 is 30 and
            // the way back is 210, which 南偏西30 also gives.
            const long long d = ns == QStringLiteral("北") ? (ew == QStringLiteral("东") ? a : 360 - a) : (ew == QStringLiteral("东") ? 180 - a : 180 + a);
            return d % 360;
        };
        const long long back = (degrees(m.captured(1), m.captured(2), n(3)) + 180) % 360;
        static const QRegularExpression way(QStringLiteral("^(北|南)偏(东|西)(\\d+)°$"));
        r.answer = chosenRight(opts, tag, [&](const QString& o) {
            const auto w = way.match(o);
            return w.hasMatch() && degrees(w.captured(1), w.captured(2), w.captured(3).toLongLong()) == back;
        });
    } else if (is(u"^1\\+3\\+5((?:\\+\\d+)*)=$")) {
        r.topic = QStringLiteral("数与形");
        long long sum = 0, next = 1;
        // t ends with =, which chopped(1) drops. Each term must be the next odd number, or there
        // is no answer.
        for (const QString& x : t.chopped(1).split(u'+')) {
            if (x.toLongLong() != next) return r;
            sum += next, next += 2;
        }
        r.answer = Q::of(sum);
    } else if (is(u"^1/2\\+1/4\\+1/8((?:\\+1/\\d+)*)=$")) {
        r.topic = QStringLiteral("数与形");
        Q sum = Q::of(0);
        // mid(2) drops the leading "1/" of each term; the denominators are added as written,
        // without checking that each is double the one before.
        for (const QString& x : t.chopped(1).split(u'+')) sum = sum + Q::of(1, x.mid(2).toLongLong());
        r.answer = sum;
    } else if (is(u"摆1个用4根，摆2个（排成一行）用7根，摆3个用10根……照这样摆(\\d+)个正方形要用$")) {
        // A square in the row shares its left stick with the one before it.
        r.topic = QStringLiteral("数与形");
        long long sticks = 0;
        // This gives 4 + 3(n - 1); for 3 squares it is 10.
        for (long long k = 1; k <= n(1); ++k) sticks += k == 1 ? 4 : 3;
        r.answer = Q::of(sticks);
    } else if (is(u"^把(\\d+)本书放进(\\d+)个抽屉里，不管怎么放，总有一个抽屉里至少放进$") || is(u"^六（1）班有(\\d+)名同学，至少有$")) {
        // The fullest drawer (month) when the books (birthdays) are spread as evenly as they can be.
        r.topic = QStringLiteral("鸽巢问题");
        // Two captures mean books and drawers; the class problem captures only the pupils and
        // spreads them over 12 months.
        std::vector<long long> box(static_cast<size_t>(m.lastCapturedIndex() == 2 ? n(2) : 12), 0);
        // Dealing the items round the boxes one by one spreads them as evenly as possible. For 10
        // books in 3 drawers that is 4, 3, 3, so the fullest drawer holds 4.
        for (long long k = 0; k < n(1); ++k) ++box[static_cast<size_t>(k) % box.size()];
        r.answer = Q::of(*std::max_element(box.begin(), box.end()));
    } else if (is(u"^箱子里有红、黄、蓝三种颜色的球各(\\d+)个，至少摸出$")) {
        r.topic = QStringLiteral("鸽巢问题");
        static const QRegularExpression same(QStringLiteral("才能保证有(\\d+)个球颜色相同"));
        // The whole page is searched here, since this sentence comes after the answer field.
        const auto s = same.match(html);
        if (!s.hasMatch()) return r;
        // The most balls that can still miss: one short of the number in every colour.
        const long long want = s.captured(1).toLongLong();
        // For 5 balls of each colour and 3 wanted, the answer is 3·2 + 1 = 7. When fewer balls
        // exist than one short of the wanted count, the min caps each colour at its count.
        r.answer = Q::of(3 * std::min(want - 1, n(1)) + 1);
    } else if (t.contains(QStringLiteral("条形统计图")) || t.contains(QStringLiteral("折线统计图"))) {
        r.topic = QStringLiteral("统计图");
        // Finding 条形 in the words means a bar chart; anything else is read as a line chart.
        const auto v = chartValues(html, t.contains(QStringLiteral("条形")));
        if (!v) return r;
        Q all = Q::of(0), top = v->first(), low = v->first();
        // A single pass gives the total, the highest and the lowest value.
        for (const Q& x : *v) all = all + x, top = top < x ? x : top, low = x < low ? x : low;
        if (is(u"(.年级)比(.年级)多收集多少千克") || is(u"(\\d月)比(\\d月)(?:多|少)卖出多少台")) {
            if (!v->contains(m.captured(1)) || !v->contains(m.captured(2))) return r;
            const Q diff = v->value(m.captured(1)) - v->value(m.captured(2));
            r.answer = diff.n < 0 ? Q::of(0) - diff : diff;
            // "多" must be said of the larger.
            if ((diff.n > 0) != !t.contains(QStringLiteral("少卖出"))) r.answer.reset();
        } else if (is(u"(.年级)和(.年级)一共收集多少千克")) {
            if (v->contains(m.captured(1)) && v->contains(m.captured(2))) r.answer = v->value(m.captured(1)) + v->value(m.captured(2));
        } else if (is(u"最多的月份比最少的月份多卖出多少台")) r.answer = top - low;
        else if (is(u"一共(收集|卖出)多少")) r.answer = all;
    } else if (t.contains(QStringLiteral("扇形统计图"))) {
        r.topic = QStringLiteral("统计图");
        const auto shares = pieShares(html);
        static const QRegularExpression people(QStringLiteral("有(\\d+)名同学"));
        // The number of pupils is taken from the words and multiplied by each sector's share.
        const auto all = people.match(t);
        if (!shares || !all.hasMatch()) return r;
        const Q total = Q::of(all.captured(1).toLongLong());
        if (is(u"最喜欢(..)的比最喜欢(..)的多多少人")) r.answer = total * (shares->value(m.captured(1)) - shares->value(m.captured(2)));
        else if (is(u"最喜欢(..)的有多少人")) r.answer = total * shares->value(m.captured(1));
    } else return {};
    return r;
}

} // namespace figures
