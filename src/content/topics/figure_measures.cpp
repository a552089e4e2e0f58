/*
 * Builds the figure-measure pages. FigureMeasuresPage passes the concept, picture and conversion
 * codes to figurepages. For every other code in range it writes the code's formula header, then
 * one Problem for each problem number i. Sides, radii and heights grow with i, so most pages come
 * out the same each time; only the triangle-height page and the two sector pages draw one number
 * per problem. Answers that must be rounded to hundredths are worked in whole numbers and rounded
 * half up.
 */
#include "topics/topics.h"

#include "window/page_context.h"
#include "base/page_grammar.h"
#include "topics/answer_field.h"
#include "topics/chinese_numerals.h"
#include "topics/figure_measure_pages.h"

// Areas, perimeters, surfaces and volumes of figures. Most pages follow from the
// problem number alone; the triangle height and the sector pages draw one number each.
namespace {

using figurepages::R;
using figurepages::S;

// One problem as problem() returns it. The page puts the tag on the answer field and writes the
// unit after the field.
struct Problem {
    QString question; // after "第" i
    QString tag;
    QString unit;     // after the field's ">"
};

const QString kIndent = QStringLiteral("<br>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;");

QString N(long long v) { return QString::number(v); }
// Chinese numerals for the pages whose header asks for the answer in characters; in the short
// form, 12 reads as 十二.
QString C(long long v) { return ChineseNumeralShort(static_cast<long>(v)); }

// The formula and question shown above a page's problems, chosen by code; any other code gives an
// empty header.
QString header(long code)
{
    switch (code) {
    case 5725702: return QStringLiteral("设正方形的边长是a，那么正方形的面积S=a<sup>2</sup>，求以下边长的正方形的面积：<br><br>");
    case 5725716: return QStringLiteral("设正方形的边长是a，那么正方形的面积S=a<sup>2</sup>，已知正方形的面积，求正方形的边长：<br><br>");
    case 5725703: return QStringLiteral("设长方形的长是a，宽是b，那么长方形的面积S=a×b，求以下边长的长方形的面积：<br>（答案用汉字写）<br><br>");
    case 5725718: return QStringLiteral("设长方形的长是a，宽是b，那么长方形的周长L=2a+2b，求以下长方形的周长：<br>（答案用汉字写）<br><br>");
    case 5725704: return QStringLiteral("设梯形的上底是a，下底是b，高是h，那么梯形的面积S=(a+b)×h÷2，求以下梯形的面积：<br><br>");
    case 5725705: return QStringLiteral("设平行四边形的底是a，高是h，那么平行四边形的面积S=a×h，求以下平行四边形的面积：<br>（答案用汉字写）<br><br>");
    case 5725706: return QStringLiteral("设三角形的底是a，高是h，那么三角形的面积S=a×h÷2，求以下三角形的面积：<br><br>");
    case 5725717: return QStringLiteral("设三角形的底是a，高是h，那么三角形的面积S=a×h÷2，求以下三角形的高：<br><br>");
    case 5725707: return QStringLiteral("设圆形的半径是r，那么圆形的面积S=π×r<sup>2</sup>，求以下圆形的面积：<br>（π=3.14）<br><br>");
    case 5725719: return QStringLiteral("设圆形的半径是r，那么圆形的周长=2×π×r，求以下圆形的周长：<br>（π=3.14）<br><br>");
    case 5725708: return QStringLiteral("设扇形的半径是r，扇形的角度是α度，那么扇形的面积S=(α/360)×π×r<sup>2</sup>，求以下扇形的面积：<br>（π=3.14）（四舍五入保留2位小数）<br><br>");
    case 5725720: return QStringLiteral("设扇形的半径是r，扇形的角度是α度，那么扇形的周长L=2×r+(α/360)×2×π×r，求以下扇形的周长：<br>（π=3.14）（四舍五入保留2位小数）<br><br>");
    case 5725709: return QStringLiteral("设正方体的棱长是a，那么正方体的体积V=a<sup>3</sup>，求以下棱长的正方体的体积：<br><br>");
    case 5725721: return QStringLiteral("设正方体的棱长是a，那么正方体的表面积S=6×a<sup>2</sup>，求以下棱长的正方体的表面积：<br><br>");
    case 5725710: return QStringLiteral("设长方体的长是a，宽是b，高是h，那么长方体的体积V=a×b×h，求以下长方体的体积：<br><br>");
    case 5725722: return QStringLiteral("设长方体的长是a，宽是b，高是h，那么长方体的表面积S=2×a×b+2×b×h+2×a×h，求以下长方体的表面积：<br><br>");
    case 5725711: return QStringLiteral("设圆柱体的底面半径是r，高是h，那么圆柱体的体积V=π×r<sup>2</sup>×h，求以下圆柱体的体积：<br>（π=3.14）<br><br>");
    case 5725712: return QStringLiteral("设圆锥体的底面半径是r，高是h，那么圆锥体的体积V=π×r<sup>2</sup>×h÷3，求以下圆锥体的体积：<br>（π=3.14）（四舍五入保留2位小数）<br><br>");
    case 5725713: return QStringLiteral("设圆柱体的底面半径是r，高是h，那么圆柱体的表面积S=2×π×r<sup>2</sup> + 2×π×r×h，<br>求以下圆柱体的表面积：（π=3.14）<br><br>");
    default: return QString();
    }
}

const QString kSqCm = QStringLiteral(" 平方厘米");
const QString kCuCm = QStringLiteral(" 立方厘米");
const QString kCm = QStringLiteral(" 厘米");

Problem problem(const PageContext& ctx, long code, long long i)
{
    // The radius and height of the solids are one and two above the problem number, so problem 1
    // has r = 2 and h = 3.
    const long long r = i + 1, h = i + 2; // cylinders and cones
    switch (code) {
    case 5725702:
        return {QStringLiteral("题：边长是") + N(i) + QStringLiteral("厘米的正方形的面积 = "), N(i * i), kSqCm};
    case 5725716:
        return {QStringLiteral("题：已知正方形的面积是") + N(i * i) + QStringLiteral("平方厘米，那么该正方形的边长 = "), N(i), kCm};
    // Two unit fractions multiply into one unit fraction, so the tag is the product of the
    // denominators in characters: problem 1 is 三分之一 by 二分之一, giving 六.
    case 5725703:
        return {QStringLiteral("题：长方形的长是") + C(i + 2) + QStringLiteral("分之一厘米，宽是") + C(i + 1) + QStringLiteral("分之一厘米，")
                    + kIndent + QStringLiteral("那么长方形的面积 = "),
                C((i + 1) * (i + 2)), QStringLiteral(" 分之一平方厘米")};
    // The perimeter 2(i + 2) + 2(i + 1) equals 4i + 6, so problem 3 gives 十八.
    case 5725718:
        return {QStringLiteral("题：长方形的长是") + C(i + 2) + QStringLiteral("厘米，宽是") + C(i + 1) + QStringLiteral("厘米，")
                    + kIndent + QStringLiteral("那么长方形的周长 = "),
                C(2 * (i + 2) + 2 * (i + 1)), kCm};
    // The halving can leave a .5: problem 2 is (4 + 5) × 3 / 2 = 13.5.
    case 5725704:
        return {QStringLiteral("题：梯形的上底是") + N(i + 2) + QStringLiteral("厘米，下底是") + N(i + 3) + QStringLiteral("厘米，高是") + N(i + 1)
                    + QStringLiteral("厘米，") + kIndent + QStringLiteral("那么梯形的面积 = "),
                S(static_cast<double>((i + 2 + i + 3) * (i + 1)) / 2), kSqCm};
    // This works like the rectangle of fractions, with denominators i + 3 and i + 1: problem 2
    // gives 五分之一 by 三分之一, so the tag is 十五.
    case 5725705:
        return {QStringLiteral("题：平行四边形的底是") + C(i + 3) + QStringLiteral("分之一厘米，高是") + C(i + 1) + QStringLiteral("分之一厘米，")
                    + kIndent + QStringLiteral("那么平行四边形的面积 = "),
                C((i + 1) * (i + 3)), QStringLiteral(" 分之一平方厘米")};
    case 5725706:
        return {QStringLiteral("题：三角形的底是") + N(i + 3) + QStringLiteral("厘米，高是") + N(i + 1) + QStringLiteral("厘米，") + kIndent
                    + QStringLiteral("那么三角形的面积 = "),
                S(static_cast<double>((i + 3) * (i + 1)) / 2), kSqCm};
    // The height is chosen first and the area is derived from it, so the answer is the whole
    // number i + k. For problem 3 with k = 2, the base is 4, the area is 10, and the height is 5.
    case 5725717: {
        const long long k = ctx.rnd.draw(3, 1);
        return {QStringLiteral("题：三角形的底是") + N(i + 1) + QStringLiteral("厘米，面积是") + S(static_cast<double>((i + k) * (i + 1)) / 2)
                    + QStringLiteral("平方厘米，") + kIndent + QStringLiteral("那么三角形的高 = "),
                N(i + k), kCm};
    }
    // π is taken as 3.14, so radius 3 gives 3 × 3.14 × 3 = 28.26.
    case 5725707:
        return {QStringLiteral("题：圆形的半径是") + N(i) + QStringLiteral("厘米，那么圆形的面积 = "), S(static_cast<double>(i) * 3.14 * static_cast<double>(i)), kSqCm};
    case 5725719:
        return {QStringLiteral("题：圆形的半径是") + N(i) + QStringLiteral("厘米，那么圆形的周长 = "), S(static_cast<double>(i) * 6.28), kCm};
    // The area times 36000 is the whole number a × 314 × i². For example, a = 90 and i = 2 give
    // 113040 / 36000, which is 314 hundredths, written as 3.14.
    case 5725708: {
        const long long a = ctx.rnd.draw(179, 1);
        return {QStringLiteral("题：扇形的半径是") + N(i) + QStringLiteral("厘米，角度是") + N(a) + QStringLiteral("度，") + kIndent
                    + QStringLiteral("那么扇形的面积 = "),
                R(figurepages::HundredthsHalfUp(a * 314 * i * i, 36000)), kSqCm};
    }
    case 5725720: {
        // Two radii and the arc: 2r + (α/360) × 2 × 3.14 × r.
        const long long a = ctx.rnd.draw(179, 1);
        // This is scaled by 36000 in the same way as the sector area, with 72000 i covering the
        // two radii. For i = 1 and a = 90, 128520 / 36000 rounds to 357 hundredths, written as
        // 3.57.
        return {QStringLiteral("题：扇形的半径是") + N(i) + QStringLiteral("厘米，角度是") + N(a) + QStringLiteral("度，") + kIndent
                    + QStringLiteral("那么扇形的周长 = "),
                R(figurepages::HundredthsHalfUp(72000 * i + a * 628 * i, 36000)), kCm};
    }
    case 5725709:
        return {QStringLiteral("题：棱长是") + N(i) + QStringLiteral("厘米的正方体的体积 = "), N(i * i * i), kCuCm};
    case 5725721:
        return {QStringLiteral("题：棱长是") + N(i) + QStringLiteral("厘米的正方体的表面积 = "), N(6 * i * i), kSqCm};
    // Length, width and height are i + 3, i + 2 and i + 1. Problem 1 gives 4 × 3 × 2 = 24 for the
    // volume and 2 × (12 + 6 + 8) = 52 for the surface.
    case 5725710:
    case 5725722: {
        const long long a = i + 3, b = i + 2, c = i + 1;
        const bool volume = code == 5725710;
        return {QStringLiteral("题：长方体的长是") + N(a) + QStringLiteral("厘米，宽是") + N(b) + QStringLiteral("厘米，高是") + N(c) + QStringLiteral("厘米，")
                    + kIndent + (volume ? QStringLiteral("那么长方体的体积 = ") : QStringLiteral("那么长方体的表面积 = ")),
                volume ? N(a * b * c) : N(2 * a * b + 2 * b * c + 2 * a * c), volume ? kCuCm : kSqCm};
    }
    case 5725711:
    case 5725712:
    case 5725713: {
        const QString what = code == 5725711 ? QStringLiteral("圆柱体的体积") : code == 5725712 ? QStringLiteral("圆锥体的体积") : QStringLiteral("圆柱体的表面积");
        const QString solid = code == 5725712 ? QStringLiteral("圆锥体") : QStringLiteral("圆柱体");
        const double rd = static_cast<double>(r), hd = static_cast<double>(h);
        // The cylinders are worked in doubles and written with S. The cone's third is taken in
        // whole numbers as 314 r²h / 300 hundredths so that it rounds half up: r = 2 and h = 3
        // give 3768 / 300, which is 1256 hundredths, written as 12.56.
        const QString tag = code == 5725711 ? S(rd * 3.14 * rd * hd)
                          : code == 5725712 ? R(figurepages::HundredthsHalfUp(314 * r * r * h, 300))
                                            : S(rd * 6.28 * hd + rd * 6.28 * rd);
        return {QStringLiteral("题：") + solid + QStringLiteral("的底面半径是") + N(r) + QStringLiteral("厘米，高是") + N(h) + QStringLiteral("厘米，")
                    + kIndent + QStringLiteral("那么") + what + QStringLiteral(" = "),
                tag, code == 5725713 ? kSqCm : kCuCm};
    }
    // A code without a case gives an empty question, tag and unit.
    default:
        return {};
    }
}

} // namespace

QString FigureMeasuresPage(const PageContext& ctx, long code)
{
    // Codes outside the range give no page. 5725701, 5725723, 5725714 and 5725715 are built as
    // pages of their own in figurepages.
    if (code < 5725701 || code > 5725723) return QString();
    if (code == 5725701) return figurepages::ConceptsPage();
    if (code == 5725723) return figurepages::PicturePage(ctx);
    if (code == 5725714 || code == 5725715) return figurepages::ConversionPage(ctx, code == 5725715);
    QString page = header(code);
    const long n = ctx.problemCount;
    for (long long i = 1; i <= n; ++i) {
        const Problem p = problem(ctx, code, i);
        // Each line is 第, the problem number, the question, the answer field named answer with i
        // and carrying the tag, and then the unit.
        page += QStringLiteral("第") + N(i) + p.question + topic::AnswerField(ctx, QStringLiteral("answer"), i, p.tag) + p.unit + page::kBreak2;
    }
    return page + topic::SubmitEnd();
}
