// What each term paper holds: its sections in order, by grade and term. Every paper
// holds 25 problems, so that each is worth 4 points and a paper all right scores 100.
// Each term draws only what the usual order of the textbooks has taught by then; what
// the head can do stands under 口算, the rest under a written heading.
#include "pages/grade_paper.h"

#include "window/main_window_state.h"
#include "pages/expression_page.h"
#include "pages/fraction_decimal_drill.h"
#include "pages/gcd_pages.h"
#include "pages/grade_paper_items.h"
#include "pages/lcm_pages.h"
#include "pages/time_pages.h"
#include "topics/topics.h"

namespace {

using K = PaperSectionKind;
using C = PaperCarry;

QString equations(MainWindowState& f, long code) { return LinearEquationsPage(f, code); }
QString ratios(MainWindowState& f, long code) { return ProportionsPage(f, code); }
QString bigNumbers(MainWindowState& f, long code) { return NumberWritingPage(f, code); }
QString expressions(MainWindowState& f, long code) { return ExpressionPage(f, code); }

// Sections that recur.
PaperSection oral(long code, int count, QChar family, C carry = C::Any)
{
    return {u"口算", u"直接写出得数。", K::AddSub, code, count, family, false, carry};
}
PaperSection written(long code, int count, QChar family, C carry = C::Any)
{
    return {u"笔算", u"用竖式计算。", K::AddSub, code, count, family, true, carry};
}
PaperSection compare(long code, int count, QChar family, long limit = 0, C carry = C::Any)
{
    return {u"比较大小", u"在每道题的选择框里选“>”、“<”或“=”。", K::Compare, code, count, family, false, carry, limit};
}
PaperSection topic(const char16_t* heading, const char16_t* instruction, PaperTopicGenerator g, long code, int count,
                   const char16_t* keep = u"")
{
    return {heading, instruction, K::Topic, code, count, u'+', false, C::Any, 0, g, keep};
}
// The papers' own problems.
using I = PaperItem;
PaperSection item(const char16_t* heading, const char16_t* instruction, I it, int count)
{
    return {heading, instruction, K::Items, static_cast<long>(it), count};
}
PaperSection oralItem(I it, int count) { return item(u"口算", u"直接写出得数。", it, count); }
PaperSection asked(const char16_t* heading, I it, int count) { return item(heading, u"在“答：”后面填上得数。", it, count); }
PaperSection filled(const char16_t* heading, I it, int count) { return item(heading, u"填上合适的数。", it, count); }
// Products and quotients no child works out in the head go under a written heading.
PaperSection writtenMul(long code, int count) { return {u"列竖式计算", u"", K::Mul, code, count}; }
PaperSection writtenDiv(long code, int count) { return {u"列竖式计算", u"", K::Div, code, count}; }
PaperSection fractionItems(I it, int count)
{
    return item(u"分数计算", u"得数写成最简分数，如3/4、7/5；是整数的写整数。", it, count);
}
PaperSection decimalSums(int count, long places) { return {u"列竖式计算", u"", K::DecimalAddSub, 0, count, u'+', false, C::Any, places}; }
PaperSection decimalProducts(int count) { return {u"列竖式计算", u"", K::DecimalMulDiv, 0, count, u'+', false, C::Any, 1}; }
// The papers' own stories for the paper `code`, no number above `limit` (0: any).
PaperSection stories(long code, int count, long limit = 0)
{
    return {u"解决问题", u"在“答：”后面填上得数。", K::WordProblems, code, count, u'+', false, C::Any, limit};
}
QString times(MainWindowState& f, long c) { return TimeConversionPage(f, c); }
QString gcds(MainWindowState& f, long c) { return GcdDrill(f, c); }
QString lcms(MainWindowState& f, long c) { return LcmDrill(f, c); }
PaperSection percents(int count) { return {u"百分数", u"填上得数。", K::PercentOf, 0, count}; }
const char16_t* const kInOrder = u"按运算顺序计算。";

// Each term holds what the usual order of the textbooks has taught by then: a mid-term
// paper the first half of its term, an end-of-term paper all of it.
const std::vector<GradePaperRecipe>& recipes()
{
    static const std::vector<GradePaperRecipe> all = {
        // 1上: numbers to 10, then to 20.
        {2001, {oral(10, 8, u'+'), oral(10, 8, u'-'), compare(10, 6, u'~', 10), stories(2001, 3, 10)}},
        {2002, {oral(20, 8, u'+'), oral(20, 8, u'-'), compare(20, 5, u'~', 20), stories(2002, 4, 20)}},
        // 1下: numbers to 100, no carrying before the middle of the term; 元 and 角.
        {2003,
         {oral(182, 5, u'+', C::None), oral(283, 5, u'-', C::None), written(184, 4, u'+', C::None), written(284, 4, u'-', C::None),
          compare(100, 4, u'~', 100, C::None), stories(2003, 3, 100)}},
        {2004,
         {oral(100, 8, u'~'), written(184, 3, u'+', C::Must), written(284, 3, u'-', C::Must),
          filled(u"认识人民币", I::Money, 4), compare(100, 4, u'~', 100), stories(2004, 3, 100)}},
        // 2上: written sums to 100, 米 and 厘米, the tables to 6, then all of them.
        {2005,
         {oral(182, 2, u'+'), oral(283, 2, u'-'), oralItem(I::Tables6, 6), written(184, 3, u'+', C::Must), written(284, 3, u'-', C::Must),
          filled(u"长度单位", I::LengthMetres, 3), compare(100, 2, u'~', 100), stories(2005, 4, 100)}},
        {2006,
         {oralItem(I::Tables, 8), oral(182, 2, u'+'), oral(283, 2, u'-'), written(184, 3, u'+', C::Must), written(284, 3, u'-', C::Must),
          filled(u"长度单位", I::LengthMetres, 3), stories(2006, 4, 100)}},
        // 2下: division by the tables, then two steps, 整百整千 and 千克.
        {2007,
         {oralItem(I::TableDivision, 8), oralItem(I::Tables, 4), written(184, 2, u'+'), written(284, 2, u'-'), compare(81, 5, u'*'),
          stories(2007, 4, 100)}},
        {2008,
         {oralItem(I::TableDivision, 6), oralItem(I::HundredsAddSub, 4), item(u"混合运算", kInOrder, I::TableMixed, 5),
          filled(u"质量单位", I::MassKilograms, 3), written(184, 2, u'+'), written(284, 2, u'-'), stories(2008, 3, 10000)}},
        // 3上: 时分秒, three-digit sums, units, then one-digit factors, perimeters, first fractions.
        {2009,
         {topic(u"时、分、秒", u"填上合适的数。", times, 71, 4), oral(184, 3, u'+'), oral(284, 3, u'-'), written(187, 3, u'+'),
          written(287, 3, u'-'), filled(u"长度单位和质量单位", I::LengthMass, 4), compare(1000, 2, u'~'), stories(2009, 3)}},
        {2010,
         {oralItem(I::OralTimesOneDigit, 6), writtenMul(5001, 4), written(187, 2, u'+'), written(287, 2, u'-'),
          asked(u"长方形和正方形的周长", I::Perimeter, 3),
          item(u"分数的初步认识", u"得数写成分数；是1的写1。", I::FractionFirst, 4), stories(2010, 4)}},
        // 3下: one-digit divisors, then two-digit factors and areas.
        {2011,
         {oralItem(I::OralDivOneDigit, 8), writtenDiv(10002, 7), writtenMul(5001, 3), compare(500, 3, u'*'),
          stories(2011, 4)}},
        {2012,
         {oralItem(I::OralTimesTens, 5), oralItem(I::OralDivOneDigit, 3), writtenMul(1001, 4), writtenDiv(10003, 3),
          asked(u"面积", I::Area, 3), filled(u"面积单位", I::AreaUnits, 3), stories(2012, 4)}},
        // 4上: large numbers, 公顷, three-digit by two-digit factors, then two-digit divisors.
        {2013,
         {topic(u"大数的读写", u"写出下面各数。", bigNumbers, 9682203, 4), oralItem(I::OralBigTimes, 5), writtenMul(5002, 5),
          filled(u"公顷和平方千米", I::LandUnits, 3), compare(5000, 4, u'~'), stories(2013, 4)}},
        {2014,
         {topic(u"大数的读写", u"写出下面各数。", bigNumbers, 9682204, 3), oralItem(I::OralTensDivision, 4), oralItem(I::OralBigTimes, 2),
          writtenMul(10001, 3), writtenDiv(10005, 3), writtenDiv(10006, 2), topic(u"计算", u"计算下面各题。", expressions, 9002, 4),
          stories(2014, 4)}},
        // 4下: the order of operations and its laws, then decimal sums, averages, triangles.
        {2015,
         {{u"运用运算定律计算", u"用简便方法计算。", K::Laws, 0, 8},
          topic(u"四则混合运算", u"计算下面各题。", expressions, 9025, 4), topic(u"四则混合运算", u"计算下面各题。", expressions, 9003, 4),
          oralItem(I::OralBigTimes, 3), oralItem(I::OralTensDivision, 2), compare(188, 4, u'+')}},
        {2016,
         {oralItem(I::OralDecimalSum, 6), decimalSums(6, 2), topic(u"四则混合运算", u"计算下面各题。", expressions, 9003, 4),
          filled(u"平均数", I::Average, 4), asked(u"三角形", I::TriangleAngle, 3), {u"运用运算定律计算", u"用简便方法计算。", K::Laws, 0, 2}}},
        // 5上: decimal products and quotients, then equations and the areas of polygons.
        {2017,
         {oralItem(I::OralDecimal, 8), decimalProducts(10), decimalSums(4, 2),
          topic(u"四则混合运算", u"计算下面各题。", expressions, 9005, 3)}},
        {2018,
         {decimalProducts(8), topic(u"解方程", u"求出x的值。", equations, 79681, 4), topic(u"解方程", u"求出x的值。", equations, 79683, 4),
          asked(u"多边形的面积", I::PolygonArea, 6), oralItem(I::OralDecimal, 3)}},
        // 5下: factors and multiples, cuboids, the meaning of fractions, then their sums.
        {2019,
         {topic(u"最大公约数", u"填上得数。", gcds, 7002, 4), topic(u"最小公倍数", u"填上得数。", lcms, 8002, 4),
          item(u"约分", u"把下面的分数化成最简分数。", I::FractionReduce, 5), item(u"分数化小数", u"把下面的分数化成小数。", I::FractionToDecimal, 4),
          asked(u"长方体和正方体", I::Cuboid, 8)}},
        {2020,
         {topic(u"最大公约数", u"填上得数。", gcds, 7003, 3), topic(u"最小公倍数", u"填上得数。", lcms, 8003, 3), fractionItems(I::FractionAddSub, 10),
          asked(u"长方体和正方体", I::Cuboid, 5), topic(u"解方程", u"求出x的值。", equations, 79683, 4)}},
        // 6上: fractions times and divided, then ratios, circles and percentages.
        {2021, {fractionItems(I::FractionTimes, 9), fractionItems(I::FractionDivide, 9), item(u"分数乘法", u"填上得数。", I::FractionOf, 7)}},
        {2022,
         {fractionItems(I::FractionTimes, 3), fractionItems(I::FractionDivide, 3), topic(u"比", u"填上合适的数。", ratios, 9872502, 4),
          item(u"圆", u"π取3.14，在“答：”后面填上得数。", I::Circle, 6), percents(5),
          topic(u"四则混合运算", u"计算下面各题。", expressions, 9005, 4)}},
        // 6下: percentages, cylinders and cones, proportions.
        {2023,
         {fractionItems(I::FractionTimes, 2), fractionItems(I::FractionDivide, 2), percents(4), topic(u"比例", u"填上合适的数。", ratios, 9872503, 4),
          item(u"圆柱和圆锥", u"π取3.14，在“答：”后面填上得数。", I::CylinderCone, 6), topic(u"解方程", u"求出x的值。", equations, 79683, 3),
          decimalProducts(4)}},
    };
    return all;
}

} // namespace

const GradePaperRecipe* GradePaperRecipeOf(long code)
{
    for (const GradePaperRecipe& r : recipes())
        if (r.code == code) return &r;
    return nullptr;
}
