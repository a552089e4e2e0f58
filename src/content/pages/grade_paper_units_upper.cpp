// The units of grades 4 to 6 that are asked in words or from a figure rather than as a
// sum: shapes on a grid, stacks of cubes, moves and turns, 数对 and bearings, and the
// puzzles of 数学广角 (pancakes, chickens and rabbits, the odd one out, pigeonholes).
#include "pages/grade_paper_figures.h"
#include "pages/grade_paper_item_parts.h"

#include <QList>
#include <QPoint>
#include <algorithm>
#include <array>

namespace paperitem {

namespace {

// Turns grid corners into an SVG points list: each corner is scaled by `cell` and shifted by the
// origin. For example, with x0 = y0 = 1 and cell = 22, the corner (2, 3) becomes "45,67".
QString points(const QList<QPoint>& p, int x0, int y0, int cell)
{
    QStringList s;
    for (const QPoint& q : p) s << N(x0 + q.x() * cell) + u',' + N(y0 + q.y() * cell);
    return s.join(u' ');
}

// Gives the z part of the cross product, multiplied in long long. Its sign tells which way the
// turn from a to b goes, and 0 means the two sides are parallel.
long long cross(QPoint a, QPoint b) { return static_cast<long long>(a.x()) * b.y() - static_cast<long long>(a.y()) * b.x(); }

// 平行四边形和梯形: a quadrilateral on squared paper, named.
PaperItemText quadrilateral(Draw& d)
{
    // The grid is 9 by 5 squares of 22 px. `kind` is also the index of the right option in the
    // list at the end: 0 is the parallelogram, 1 the trapezoid, 2 neither.
    constexpr int kCell = 22, kCols = 9, kRows = 5;
    const int kind = static_cast<int>(d(0, 2));
    QList<QPoint> q;
    // The height is 2 to 4 rows, and the top row y runs from 0 to kRows - h, so the bottom side
    // still lies on the grid.
    const int h = static_cast<int>(d(2, 4)), y = static_cast<int>(d(0, kRows - h));
    if (kind == 0) {
        // Slanted, never a rectangle.
        const int b = static_cast<int>(d(3, 5)), s = static_cast<int>(d(1, 2)) * (d(0, 1) == 0 ? 1 : -1);
        // A leftward slant of up to 2 needs x ≥ 2 so that x + s stays ≥ 0. A rightward slant pulls
        // the right end in by s. For example, b = 5 and s = 2 allow x from 0 to 2, so the top
        // right corner reaches at most 9.
        const int x = static_cast<int>(d(s < 0 ? 2 : 0, kCols - b - (s > 0 ? s : 0)));
        // The corners run bottom-left, bottom-right, top-right, top-left. The top side has the
        // same length b, only shifted by s, so both pairs of opposite sides are parallel, and s ≠
        // 0 keeps it from being a rectangle.
        q = {{x, y + h}, {x + b, y + h}, {x + b + s, y}, {x + s, y}};
    } else if (kind == 1) {
        const int b = static_cast<int>(d(4, 7));
        // The top is strictly shorter than the bottom, so the legs cannot be parallel. `s` from 0
        // to b - t keeps the top above the bottom's span.
        int t = static_cast<int>(d(1, b - 1));
        const int s = static_cast<int>(d(0, b - t));
        const int x = static_cast<int>(d(0, kCols - b));
        q = {{x, y + h}, {x + b, y + h}, {x + s + t, y}, {x + s, y}};
    } else {
        // No side parallel to another, and convex.
        for (;;) {
            // The corners come from separate bands: bottom-left, bottom-right, top-right,
            // top-left. This keeps them in that order round the shape.
            q = {{static_cast<int>(d(0, 2)), static_cast<int>(d(3, 5))}, {static_cast<int>(d(5, 8)), static_cast<int>(d(3, 5))},
                 {static_cast<int>(d(6, 9)), static_cast<int>(d(0, 1))}, {static_cast<int>(d(1, 4)), static_cast<int>(d(0, 2))}};
            bool convex = true;
            // The shape is convex when all four turns between consecutive sides have the same
            // sign. That sign is negative for this corner order, with y pointing down.
            for (int i = 0; i < 4; ++i)
                convex = convex && cross(q[(i + 1) % 4] - q[i], q[(i + 2) % 4] - q[(i + 1) % 4]) < 0;
            // The first cross compares the bottom with the top, and the second compares the right
            // side with the left. If the shape is not convex, or any pair of opposite sides is
            // parallel, the loop draws again.
            if (convex && cross(q[1] - q[0], q[2] - q[3]) != 0 && cross(q[2] - q[1], q[3] - q[0]) != 0) break;
        }
    }
    // Each size is 2 px larger, and the grid and the points both start at (1, 1), so the lines on
    // the outer edge are not cut off.
    const QString figure = svg::open(kCols * kCell + 2, kRows * kCell + 2) + svg::grid(1, 1, kCols, kRows, kCell)
                         + svg::polygon(points(q, 1, 1, kCell), QStringLiteral("#cfe3ff"), QStringLiteral("#000"), 2) + svg::close();
    return chosen(figure + QStringLiteral("<br>方格纸上画的四边形是（ ）"),
                       {QStringLiteral("平行四边形"), QStringLiteral("梯形"), QStringLiteral("都不是")}, kind);
}

// 优化: a pan that holds a few cakes, or a kettle that boils while other jobs are done.
PaperItemText optimising(Draw& d)
{
    // The pan case: k cakes fit at once, t minutes each side. Each cake has 2 sides, so the rounds
    // are ceil(2n / k), but at least 2, because one cake's two sides cannot be baked together. For
    // example, n = 3 and k = 2 give 3 rounds, and n = 1 gives 2 rounds.
    if (d(0, 1) == 0) {
        const long long k = d(2, 3), t = d(2, 5), n = d(1, 8);
        const long long rounds = std::max<long long>(2, (2 * n + k - 1) / k);
        return ask(QStringLiteral("用一口平底锅烙饼，每次最多能烙") + N(k) + QStringLiteral("张，饼的两面都要烙，每面要烙") + N(t) + QStringLiteral("分钟。烙")
                       + N(n) + QStringLiteral("张饼至少需要多少分钟？"),
                   N(rounds * t), QStringLiteral("分钟"));
    }
    // Washing the cups and finding the leaves take at most 4 + 2 = 6 minutes, always less than the
    // boil of 8 or more. So they fit inside it, and the answer counts only wash, fill, boil and
    // brew.
    const long long wash = d(1, 2), fillUp = d(1, 2), boil = d(8, 12), cups = d(2, 4), leaves = d(1, 2), brew = d(1, 2);
    return ask(QStringLiteral("妈妈给客人沏茶：洗水壶") + N(wash) + QStringLiteral("分钟，接水") + N(fillUp) + QStringLiteral("分钟，烧水") + N(boil)
                   + QStringLiteral("分钟，洗茶杯") + N(cups) + QStringLiteral("分钟，找茶叶") + N(leaves) + QStringLiteral("分钟，沏茶") + N(brew)
                   + QStringLiteral("分钟。合理安排，最少要多少分钟才能让客人喝上茶？"),
               N(wash + fillUp + boil + brew), QStringLiteral("分钟"));
}

// 角的度量: the kinds of angles, a straight angle split in two, right angles put together.
PaperItemText angleKinds(Draw& d)
{
    switch (d(0, 2)) {
    case 0: {
        // On average one time in five the angle is exactly 90. Otherwise it is a multiple of 5
        // from 5 to 175, and the index 0, 1 or 2 follows the option order.
        const long long a = d(0, 4) == 0 ? 90 : 5 * d(1, 35);
        return chosen(N(a) + QStringLiteral("°的角是（ ）"), {QStringLiteral("锐角"), QStringLiteral("直角"), QStringLiteral("钝角")},
                           a < 90 ? 0 : a == 90 ? 1 : 2);
    }
    case 1: {
        // `a` runs from 10 to 170, so ∠2 = 180 - a also stays between 10 and 170.
        const long long a = 5 * d(2, 34);
        return fill(QStringLiteral("∠1和∠2合起来是一个平角，∠1=") + N(a) + QStringLiteral("°，∠2="), N(180 - a), QStringLiteral("°"));
    }
    default: {
        const long long k = d(2, 4);
        return fill(N(k) + QStringLiteral("个直角合起来是"), N(90 * k), QStringLiteral("°"));
    }
    }
}

// 观察物体（二）: a stack of cubes drawn slanted; the squares seen from one side.
PaperItemText cubeViews(Draw& d)
{
    // Each cube is 36 px. The back row and the top and side faces are shifted 18 px right and up,
    // which gives the slanted look.
    constexpr int kSide = 36, kShift = 18, kLeft = 10;
    // front[x] and back[x] are the heights, from 0 to 2, of column x in the front row and in the
    // back row.
    std::array<int, 3> front{}, back{};
    for (;;) {
        for (int x = 0; x < 3; ++x) front[x] = static_cast<int>(d(0, 2)), back[x] = static_cast<int>(d(0, 2));
        int cubes = 0;
        // Each of the three positions needs at least one cube in either row, and the front row
        // cannot be empty.
        bool seen = front[0] + back[0] > 0 && front[2] + back[2] > 0 && front[1] + back[1] > 0 && front[0] + front[1] + front[2] > 0;
        for (int x = 0; x < 3; ++x) {
            cubes += front[x] + back[x];
            // A back column no taller than the one before it would hide behind it.
            seen = seen && (back[x] == 0 || back[x] >= front[x]);
        }
        // Neighbouring columns touch along a row: one piece, not two.
        for (int x = 0; x < 2; ++x) seen = seen && ((front[x] > 0 && front[x + 1] > 0) || (back[x] > 0 && back[x + 1] > 0));
        // The loop keeps drawing heights until the stack is seen plainly, forms one piece and has
        // 4 to 7 cubes.
        if (seen && cubes >= 4 && cubes <= 7) break;
    }
    // The height allows two cube levels plus the back row's shift and the top faces' shift, with
    // the ground 6 px above the bottom.
    const int height = 2 * kSide + 2 * kShift + 10, base = height - 6;
    QString figure = svg::open(kLeft + 3 * kSide + 2 * kShift + 10, height);
    figure += svg::line(kLeft - 6, base, kLeft + 3 * kSide + kShift + 6, base, QStringLiteral("#888"), 1, QStringLiteral("ground"));
    // Back row first, each column from the bottom up: what comes later covers what is behind it.
    for (int row = 1; row >= 0; --row)
        for (int z = 0; z < 2; ++z)
            for (int x = 0; x < 3; ++x) {
                // Level z exists only in columns taller than z.
                if ((row ? back : front)[x] <= z) continue;
                // (fx, fy) is the top-left corner of the cube's front face. The back row moves
                // kShift right and up.
                const int fx = kLeft + x * kSide + row * kShift, fy = base - (z + 1) * kSide - row * kShift;
                // The top face is a parallelogram running back from the front face's top edge.
                figure += svg::polygon(N(fx) + u',' + N(fy) + u' ' + N(fx + kShift) + u',' + N(fy - kShift) + u' ' + N(fx + kSide + kShift) + u','
                                           + N(fy - kShift) + u' ' + N(fx + kSide) + u',' + N(fy),
                                       QStringLiteral("#e8e8e8"));
                // The right side face runs from the front face's right edge.
                figure += svg::polygon(N(fx + kSide) + u',' + N(fy) + u' ' + N(fx + kSide + kShift) + u',' + N(fy - kShift) + u' '
                                           + N(fx + kSide + kShift) + u',' + N(fy + kSide - kShift) + u' ' + N(fx + kSide) + u',' + N(fy + kSide),
                                       QStringLiteral("#b8b8b8"));
                // The front square is drawn last, so it covers the edges of the faces behind it.
                figure += svg::rect(fx, fy, kSide, kSide, QStringLiteral("#d6d6d6"));
            }
    figure += svg::close();
    // `side` indexes kSides: 0 is the front, 1 the left, 2 the top.
    const int side = static_cast<int>(d(0, 2));
    long long squares = 0;
    for (int x = 0; x < 3; ++x) {
        // From the front, each column shows the taller of its two rows. From above, each cell
        // holding any cube shows one square.
        if (side == 0) squares += std::max(front[x], back[x]);
        if (side == 2) squares += (front[x] > 0) + (back[x] > 0);
    }
    // From the left, the front and back rows appear as two columns, each as tall as the tallest in
    // its row. For example, front {2,1,0} and back {0,2,1} give 5 from the front, 4 from above and
    // 4 from the left.
    if (side == 1) squares = *std::max_element(front.begin(), front.end()) + *std::max_element(back.begin(), back.end());
    static const char16_t* const kSides[] = {u"正面", u"左面", u"上面"};
    return ask(QStringLiteral("用同样大的小正方体搭成下面的立体图形。<br>") + figure + QStringLiteral("<br>从") + S(kSides[side])
                   + QStringLiteral("看，能看到几个正方形？"),
               N(squares), QStringLiteral("个"));
}

// A shape of a few squares as a polygon on the grid (an L, a step or a T), from its corner (0, 0).
QList<QPoint> smallShape(Draw& d)
{
    // Each outline lists its corners in grid units, starting at (0, 0), and the square at (0, 0)
    // always lies inside the shape.
    static const QList<QPoint> kShapes[] = {
        {{0, 0}, {1, 0}, {1, 2}, {2, 2}, {2, 3}, {0, 3}},
        {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},
        {{0, 0}, {3, 0}, {3, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {0, 1}},
        {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {0, 2}},
    };
    return d.pick(kShapes);
}

// `p` is taken by value, so shifting each corner leaves the caller's list as it was.
QList<QPoint> moved(QList<QPoint> p, QPoint by)
{
    for (QPoint& q : p) q += by;
    return p;
}

// The label is placed half a cell into the square whose corner is p[0], and 5 px lower so the text
// sits about its middle.
QString numbered(const QList<QPoint>& p, int x0, int y0, int cell, const QString& label)
{
    // The label sits in the first square of the shape.
    return svg::text(x0 + p[0].x() * cell + cell / 2, y0 + p[0].y() * cell + cell / 2 + 5, label, 13);
}

// 图形的运动（二）: a shape and the same shape moved along a line of the grid.
PaperItemText translation(Draw& d)
{
    // The grid is 12 by 7 squares of 20 px.
    constexpr int kCell = 20, kCols = 12, kRows = 7;
    const QList<QPoint> shape = smallShape(d);
    int w = 0, h = 0;
    // w and h are the largest corner coordinates, that is, the shape's width and height in
    // squares.
    for (const QPoint& q : shape) w = std::max(w, q.x()), h = std::max(h, q.y());
    const bool across = d(0, 1) == 0;
    // A move of at least w + 1 (or h + 1) keeps the two copies from overlapping, and the upper
    // bound leaves room for both. For example, w = 3 across gives 4 to 8 steps, and 8 steps leave
    // room = 1.
    const int steps = static_cast<int>(d(across ? w + 1 : h + 1, across ? kCols - w - 1 : kRows - h));
    const int room = across ? kCols - w - steps : kRows - h - steps;
    // `start` is the corner of the upper or left copy. It varies by up to `room` along the move
    // and fits anywhere on the other axis.
    const QPoint start(across ? static_cast<int>(d(0, room)) : static_cast<int>(d(0, kCols - w)), across ? static_cast<int>(d(0, kRows - h)) : static_cast<int>(d(0, room)));
    // When forward is false, the two copies swap, so ② lies left of or above ①, and the answer is
    // still `steps`.
    const bool forward = d(0, 1) == 0;
    const QPoint by = across ? QPoint(steps, 0) : QPoint(0, steps);
    const QList<QPoint> from = forward ? moved(shape, start) : moved(shape, start + by);
    const QList<QPoint> to = forward ? moved(shape, start + by) : moved(shape, start);
    const QString way = across ? (forward ? QStringLiteral("右") : QStringLiteral("左")) : (forward ? QStringLiteral("下") : QStringLiteral("上"));
    const QString figure = svg::open(kCols * kCell + 2, kRows * kCell + 2) + svg::grid(1, 1, kCols, kRows, kCell)
                         + svg::polygon(points(from, 1, 1, kCell), QStringLiteral("#ffe2b0"), QStringLiteral("#000"), 2)
                         + svg::polygon(points(to, 1, 1, kCell), QStringLiteral("#cfe3ff"), QStringLiteral("#000"), 2) + numbered(from, 1, 1, kCell, QStringLiteral("①"))
                         + numbered(to, 1, 1, kCell, QStringLiteral("②")) + svg::close();
    return ask(figure + QStringLiteral("<br>图形②是图形①向") + way + QStringLiteral("平移几格得到的？"), N(steps), QStringLiteral("格"));
}

// 图形的运动（三）: a right triangle turned about its right-angled corner O.
PaperItemText rotation(Draw& d)
{
    constexpr int kCell = 20, kCols = 10, kRows = 8;
    const QPoint o(5, 4);
    // One leg is 2 and the other is 3.
    const int a = static_cast<int>(d(2, 3)), b = a == 2 ? 3 : 2;
    // The legs along the grid in one of four ways; the turn: clockwise, anticlockwise or half round.
    QPoint u(a, 0), v(0, -b);
    // The legs start along +x and -y and are turned a quarter turn clockwise 0 to 3 times
    // together. This keeps the right angle at O.
    for (long long k = d(0, 3); k > 0; --k) u = QPoint(-u.y(), u.x()), v = QPoint(-v.y(), v.x());
    // `turn` is also the index of the right option: 0 is clockwise, 1 anticlockwise, 2 half round.
    const int turn = static_cast<int>(d(0, 2));
    // On the screen y grows downwards: a quarter turn clockwise takes (x, y) to (-y, x).
    const auto turned = [turn](QPoint p) { return turn == 0 ? QPoint(-p.y(), p.x()) : turn == 1 ? QPoint(p.y(), -p.x()) : -p; };
    const QList<QPoint> first = {o, o + u, o + v}, second = {o, o + turned(u), o + turned(v)};
    // O is named in a corner that neither triangle covers.
    const auto sign = [](QPoint p) { return QPoint(p.x() > 0 ? 1 : -1, p.y() > 0 ? 1 : -1); };
    // u + v points into the quadrant a triangle fills. The two triangles fill at most two of the
    // four diagonal corners, so one is always left. For example, u = (2,0) and v = (0,-3) fill
    // (1,-1); turn 0 fills (1,1); O goes at (-1,-1).
    QPoint free(-1, -1);
    for (const QPoint c : {QPoint(-1, -1), QPoint(1, -1), QPoint(1, 1), QPoint(-1, 1)})
        if (c != sign(u + v) && c != sign(turned(u) + turned(v))) {
            free = c;
            break;
        }
    // Each number sits at its triangle's centroid, o + (u + v) / 3, scaled to pixels.
    const QString figure = svg::open(kCols * kCell + 2, kRows * kCell + 2) + svg::grid(1, 1, kCols, kRows, kCell)
                         + svg::polygon(points(first, 1, 1, kCell), QStringLiteral("#ffe2b0"), QStringLiteral("#000"), 2)
                         + svg::polygon(points(second, 1, 1, kCell), QStringLiteral("#cfe3ff"), QStringLiteral("#000"), 2)
                         + svg::text(1 + (3 * o.x() + u.x() + v.x()) * kCell / 3, 1 + (3 * o.y() + u.y() + v.y()) * kCell / 3 + 5, QStringLiteral("①"))
                         + svg::text(1 + (3 * o.x() + turned(u).x() + turned(v).x()) * kCell / 3, 1 + (3 * o.y() + turned(u).y() + turned(v).y()) * kCell / 3 + 5,
                                     QStringLiteral("②"))
                         + svg::circle(1 + o.x() * kCell, 1 + o.y() * kCell, 3, QStringLiteral("#c00"))
                         + svg::text(1 + o.x() * kCell + 9 * free.x(), 1 + o.y() * kCell + 9 * free.y() + 4, QStringLiteral("O"), 12) + svg::close();
    return chosen(figure + QStringLiteral("<br>图形②是图形①绕点O怎样旋转得到的？（ ）"),
                       {QStringLiteral("顺时针旋转90°"), QStringLiteral("逆时针旋转90°"), QStringLiteral("旋转180°")}, turn);
}

// 鸡兔同笼: two kinds of things with different numbers of legs (wheels, seats), counted together.
PaperItemText chickensRabbits(Draw& d)
{
    // `some` and `rest` are each at least 1. In case 0, `some` are chickens with 2 feet and `rest`
    // are rabbits with 4. For example, 10 heads with 6 chickens give 28 feet.
    const long long many = d(8, 20), some = d(1, many - 1), rest = many - some;
    switch (d(0, 2)) {
    case 0: {
        const bool rabbits = d(0, 1) == 0;
        return ask(QStringLiteral("笼子里有若干只鸡和兔，从上面数，有") + N(many) + QStringLiteral("个头；从下面数，有") + N(2 * some + 4 * rest)
                       + (rabbits ? QStringLiteral("只脚。兔有多少只？") : QStringLiteral("只脚。鸡有多少只？")),
                   N(rabbits ? rest : some), QStringLiteral("只"));
    }
    case 1:
        // Here `some` are the cars with 4 wheels.
        return ask(QStringLiteral("停车场上停着汽车和摩托车共") + N(many) + QStringLiteral("辆，每辆汽车有4个轮子，每辆摩托车有2个轮子，一共有") + N(4 * some + 2 * rest)
                       + QStringLiteral("个轮子。汽车有多少辆？"),
                   N(some), QStringLiteral("辆"));
    default:
        // Here `some` are the big boats with 6 seats, and the answer is `rest`, the small ones.
        return ask(QStringLiteral("同学们去划船，一共租了") + N(many) + QStringLiteral("条船，大船每条坐6人，小船每条坐4人，每条船都正好坐满，一共坐了")
                       + N(6 * some + 4 * rest) + QStringLiteral("人。租了多少条小船？"),
                   N(rest), QStringLiteral("条"));
    }
}

// 位置: places on squared paper, one named by its 数对.
PaperItemText gridPairs(Draw& d)
{
    // kLeft and kTop leave room for the numbers on the axes.
    constexpr int kCell = 28, kCols = 7, kRows = 5, kLeft = 24, kTop = 22;
    QStringList names = {QStringLiteral("学校"), QStringLiteral("医院"), QStringLiteral("公园"), QStringLiteral("书店"), QStringLiteral("超市")};
    QList<QPoint> at;
    // Places keep drawing until there are four, with no two sharing a column or a row. Five rows
    // allow this, and coordinates start at 1, so no place sits on an axis.
    while (at.size() < 4) {
        const QPoint p(static_cast<int>(d(1, kCols)), static_cast<int>(d(1, kRows)));
        bool apart = true;
        // Apart, and never two on one line of the grid: each place reads plainly.
        for (const QPoint& q : at) apart = apart && q.x() != p.x() && q.y() != p.y();
        if (apart) at << p;
    }
    const int height = kTop + kRows * kCell + 24;
    QString figure = svg::open(kLeft + kCols * kCell + 40, height) + svg::grid(kLeft, kTop, kCols, kRows, kCell);
    const int bottom = kTop + kRows * kCell;
    // Columns are numbered from 0 under the bottom line. Rows are numbered from 1 upward, beside
    // the left line.
    for (int c = 0; c <= kCols; ++c) figure += svg::text(kLeft + c * kCell, bottom + 16, N(c), 12);
    for (int r = 1; r <= kRows; ++r) figure += svg::text(kLeft - 8, bottom - r * kCell + 4, N(r), 12);
    for (int k = 0; k < 4; ++k) {
        // The row number counts up from the bottom line, so y is measured back from `bottom`.
        const int x = kLeft + at[k].x() * kCell, y = bottom - at[k].y() * kCell;
        figure += svg::circle(x, y, 4, QStringLiteral("#c00")) + svg::text(x + 5, y - 6, names[k], 12, QStringLiteral("start"));
    }
    figure += svg::close();
    const qsizetype asked = d(0, 3);
    // Three of the four places offered, the asked one among them.
    QStringList options = names.mid(0, 4);
    // Adding 1 to 3 modulo 4 never gives `asked`, so the removed name is always one of the other
    // three. For example, asked = 2 with 3 added removes index 1.
    options.removeAt((asked + d(1, 3)) % 4);
    // The pair is written as (column, row), matching the numbers on the axes.
    const QString pair = u'(' + N(at[asked].x()) + u',' + N(at[asked].y()) + u')';
    return chosen(figure + QStringLiteral("<br>用数对") + pair + QStringLiteral("表示的地方是（ ）"), options, static_cast<int>(options.indexOf(names[asked])));
}

// 可能性: balls in a box, one drawn without looking.
PaperItemText likelihood(Draw& d)
{
    static const char16_t* const kColours[] = {u"红", u"黄", u"蓝"};
    if (d(0, 1) == 0) {
        // On average one time in four the counts are equal. Otherwise yellow is drawn on its own
        // and may still match red.
        const long long red = d(1, 9), yellow = d(0, 3) == 0 ? red : d(1, 9);
        return chosen(QStringLiteral("盒子里有") + N(red) + QStringLiteral("个红球和") + N(yellow)
                               + QStringLiteral("个黄球，这些球除颜色外都相同。任意摸出一个球，摸到哪种颜色的球的可能性大？（ ）"),
                           {QStringLiteral("红球"), QStringLiteral("黄球"), QStringLiteral("一样大")}, red > yellow ? 0 : red < yellow ? 1 : 2);
    }
    const int first = static_cast<int>(d(0, 2)), second = static_cast<int>(d(0, 3));
    // A second colour counts only when it differs from the first and is not index 3. Otherwise the
    // box holds one colour.
    const bool two = second != first && second < 3;
    const QString box = two ? QStringLiteral("盒子里有") + N(d(2, 6)) + QStringLiteral("个") + S(kColours[first]) + QStringLiteral("球和") + N(d(2, 6))
                                  + QStringLiteral("个") + S(kColours[second]) + QStringLiteral("球")
                            : QStringLiteral("盒子里只有") + N(d(3, 8)) + QStringLiteral("个") + S(kColours[first]) + QStringLiteral("球");
    const int asked = static_cast<int>(d(0, 2));
    // The asked colour gets 一定 (0) if it is the only colour in the box, 可能 (1) if the box has two
    // colours and it is one of them, and 不可能 (2) if it is absent.
    const int right = asked == first ? (two ? 1 : 0) : asked == second && two ? 1 : 2;
    return chosen(box + QStringLiteral("，任意摸出一个球，（ ）是") + S(kColours[asked]) + QStringLiteral("球"),
                       {QStringLiteral("一定"), QStringLiteral("可能"), QStringLiteral("不可能")}, right);
}

// 观察物体（三）: the fewest or the most cubes a view from above and one from the front allow.
PaperItemText viewsToCubes(Draw& d)
{
    constexpr int kCell = 20;
    const int cols = static_cast<int>(d(2, 3));
    std::array<std::array<bool, 2>, 3> top{};
    std::array<int, 3> tall{};
    for (int x = 0; x < cols; ++x) {
        // top[x][0] is the front cell of column x and top[x][1] the back one. The back cell is
        // forced when the front is empty, so each column has at least one cell.
        top[x][0] = d(0, 2) != 0;
        top[x][1] = !top[x][0] || d(0, 1) == 0;
        tall[x] = static_cast<int>(d(1, 3));
    }
    long long fewest = 0, most = 0;
    for (int x = 0; x < cols; ++x) {
        const int cells = top[x][0] + top[x][1];
        // The fewest cubes: one cell is built to the front view's height, and any other cell has a
        // single cube. The most: every cell is built that high. For example, two cells and a
        // height of 3 give 4 and 6.
        fewest += tall[x] + cells - 1;
        most += static_cast<long long>(tall[x]) * cells;
    }
    const int w = 3 * kCell, gap = 40, height = 3 * kCell + 30;
    QString figure = svg::open(2 * w + gap + 20, height);
    QString above = QStringLiteral("<g class=\"top\">"), ahead = QStringLiteral("<g class=\"front\">");
    // `floor` is the baseline of both panels. The view from above puts the front cell at the
    // bottom.
    const int floor = 3 * kCell + 4;
    for (int x = 0; x < cols; ++x) {
        for (int y = 0; y < 2; ++y)
            if (top[x][y]) above += svg::rect(10 + x * kCell, floor - (y + 1) * kCell, kCell, kCell, QStringLiteral("#cfe3ff"));
        for (int z = 0; z < tall[x]; ++z) ahead += svg::rect(10 + w + gap + x * kCell, floor - (z + 1) * kCell, kCell, kCell, QStringLiteral("#ffe2b0"));
    }
    figure += above + QStringLiteral("</g>") + ahead + QStringLiteral("</g>") + svg::text(10 + w / 2, height - 6, QStringLiteral("从上面看"), 12)
            + svg::text(10 + w + gap + w / 2, height - 6, QStringLiteral("从正面看"), 12) + svg::close();
    const bool least = d(0, 1) == 0;
    return ask(QStringLiteral("一个立体图形由同样大的小正方体搭成，从上面看和从正面看到的形状如下图。<br>") + figure + QStringLiteral("<br>搭这个立体图形，")
                   + (least ? QStringLiteral("最少") : QStringLiteral("最多")) + QStringLiteral("需要几个小正方体？"),
               N(least ? fewest : most), QStringLiteral("个"));
}

// 找次品: the fewest weighings that always find the one lighter thing among n.
PaperItemText findOdd(Draw& d)
{
    static const char16_t* const kThings[][2] = {{u"瓶钙片", u"瓶"}, {u"个零件", u"个"}, {u"盒饼干", u"盒"}};
    const auto& thing = d.pick(kThings);
    const long long n = d(4, 60);
    long long k = 0;
    // `k` is the smallest number with 3^k ≥ n, since each weighing splits the things into three
    // groups. For example, n = 10 gives reach 3, 9, 27, so k = 3, and n = 9 gives k = 2.
    for (long long reach = 1; reach < n; reach *= 3) ++k;
    return ask(QStringLiteral("有") + N(n) + S(thing[0]) + QStringLiteral("，其中有1") + S(thing[1]) + QStringLiteral("是次品，次品比其他的轻一些。用天平称，至少称几次才能保证找出这") + S(thing[1])
                   + QStringLiteral("次品？"),
               N(k), QStringLiteral("次"));
}

// 位置与方向（二）: where the first place lies seen from the second.
PaperItemText bearing(Draw& d)
{
    // Bit 1 of the index picks north or south, and bit 0 picks east or west.
    static const char16_t* const kWays[][2] = {{u"北", u"东"}, {u"北", u"西"}, {u"南", u"东"}, {u"南", u"西"}};
    const int way = static_cast<int>(d(0, 3));
    const long long angle = 5 * d(2, 16), metres = 100 * d(2, 9);
    const auto named = [&](int w) { return S(kWays[w][0]) + QStringLiteral("偏") + S(kWays[w][1]) + N(angle) + QStringLiteral("°"); };
    // The way back turns both words round; the wrong options keep one of them.
    const int back = 3 - way, same = way, half = way ^ 1;
    const int right = static_cast<int>(d(0, 2));
    QStringList options;
    // The right slot gets `back`. The first wrong slot gets the same direction and the second gets
    // the half-flipped one, for example right = 1 gives same, back, half.
    for (int k = 0, other = 0; k < 3; ++k) options << named(k == right ? back : other++ == 0 ? same : half);
    return chosen(QStringLiteral("学校在小明家") + named(way) + QStringLiteral("方向") + N(metres) + QStringLiteral("米处，小明家在学校（ ）方向")
                           + N(metres) + QStringLiteral("米处"),
                       options, right);
}

// 数与形: odd numbers that make a square, halves that fill a whole, squares of matchsticks.
PaperItemText numberShape(Draw& d)
{
    switch (d(0, 2)) {
    case 0: {
        // The sum of the first n odd numbers is n², for example 1+3+5+7+9 = 25.
        const long long n = d(5, 10);
        QStringList odd;
        for (long long k = 1; k <= n; ++k) odd << N(2 * k - 1);
        return fill(odd.join(u'+') + u'=', N(n * n));
    }
    case 1: {
        const long long n = d(3, 6);
        QStringList parts;
        long long q = 1;
        // q doubles before each term, so after n terms it is 2^n, and the sum is (2^n - 1) / 2^n,
        // for example 7/8 for n = 3.
        for (long long k = 1; k <= n; ++k) parts << QStringLiteral("1/") + N(q *= 2);
        return fill(parts.join(u'+') + u'=', N(q - 1) + u'/' + N(q));
    }
    default: {
        const long long n = d(5, 15);
        // The first square uses 4 sticks and each added square shares one side, adding 3, so n
        // squares need 3n + 1.
        return fill(QStringLiteral("用小棒摆正方形，摆1个用4根，摆2个（排成一行）用7根，摆3个用10根……照这样摆") + N(n) + QStringLiteral("个正方形要用"), N(3 * n + 1),
                    QStringLiteral("根小棒"));
    }
    }
}

// 鸽巢问题: how many at least share a drawer, a month, a colour.
PaperItemText pigeonhole(Draw& d)
{
    switch (d(0, 2)) {
    case 0: {
        // There are more books than drawers, and the answer is n / k rounded up, for example 4 for
        // 13 books in 4 drawers.
        const long long k = d(3, 6), n = d(k + 1, 4 * k);
        return fill(QStringLiteral("把") + N(n) + QStringLiteral("本书放进") + N(k) + QStringLiteral("个抽屉里，不管怎么放，总有一个抽屉里至少放进"), N((n + k - 1) / k),
                    QStringLiteral("本书"));
    }
    case 1: {
        const long long n = d(25, 50);
        // Twelve months as the drawers: n / 12 rounded up.
        return fill(QStringLiteral("六（1）班有") + N(n) + QStringLiteral("名同学，至少有"), N((n + 11) / 12), QStringLiteral("名同学的生日在同一个月"));
    }
    default: {
        const long long m = d(2, 5);
        // m - 1 balls of each colour can be drawn without m alike, and one more forces it. For
        // example, m = 3 gives 7. With m ≤ 5, the 10 balls of each colour always suffice.
        return fill(QStringLiteral("箱子里有红、黄、蓝三种颜色的球各10个，至少摸出"), N(3 * (m - 1) + 1),
                    QStringLiteral("个球，才能保证有") + N(m) + QStringLiteral("个球颜色相同"));
    }
    }
}

} // namespace

PaperItemText UnitItem(Draw& d, PaperItem item)
{
    switch (item) {
    case PaperItem::Quadrilateral: return quadrilateral(d);
    case PaperItem::Optimising: return optimising(d);
    case PaperItem::AngleKinds: return angleKinds(d);
    case PaperItem::CubeViews: return cubeViews(d);
    case PaperItem::Translation: return translation(d);
    case PaperItem::ChickensRabbits: return chickensRabbits(d);
    case PaperItem::GridPairs: return gridPairs(d);
    case PaperItem::Likelihood: return likelihood(d);
    case PaperItem::ViewsToCubes: return viewsToCubes(d);
    case PaperItem::Rotation: return rotation(d);
    case PaperItem::FindOdd: return findOdd(d);
    case PaperItem::Bearing: return bearing(d);
    case PaperItem::NumberShape: return numberShape(d);
    case PaperItem::Pigeonhole: return pigeonhole(d);
    // An item not handled here gives a default-constructed PaperItemText.
    default: return {};
    }
}

} // namespace paperitem
