// What each term paper holds: its sections in order, by grade and term. Every paper
// holds 25 problems, so that each is worth 4 points and a paper all right scores 100.
// Each term draws only what the usual order of the textbooks has taught by then; what
// the head can do stands under 口算, the rest under a written heading.
#include "pages/grade_paper.h"

#include "window/page_context.h"
#include "pages/expression_page.h"
#include "pages/fraction_decimal_drill.h"
#include "pages/grade_paper_items.h"
#include "pages/time_pages.h"
#include "topics/topics.h"

namespace {

using K = PaperSectionKind;
using C = PaperCarry;

QString equations(const PageContext& f, long code) { return LinearEquationsPage(f, code); }
QString ratios(const PageContext& f, long code) { return ProportionsPage(f, code); }
QString bigNumbers(const PageContext& f, long code) { return NumberWritingPage(f, code); }
QString expressions(const PageContext& f, long code) { return ExpressionPage(f, code); }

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
// The left side one of the term's own sums.
PaperSection compareItems(std::vector<PaperItem> from, int count, long limit)
{
    PaperSection s = compare(0, count, u'+', limit);
    s.from = std::move(from);
    return s;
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
QString times(const PageContext& f, long c) { return TimeConversionPage(f, c); }
PaperSection percents(int count) { return {u"百分数", u"填上得数。", K::PercentOf, 0, count}; }
const char16_t* const kInOrder = u"按运算顺序计算。";

// Judgements and choices made of the term's items.
PaperSection judge(std::vector<I> from, int count = 2)
{
    PaperSection s{u"判断", u"对的选“√”，错的选“×”。", K::Quiz, static_cast<long>(PaperQuiz::Judge), count};
    s.from = std::move(from);
    return s;
}
PaperSection choose(std::vector<I> from, int count = 2)
{
    PaperSection s{u"选择", u"选出正确答案。", K::Quiz, static_cast<long>(PaperQuiz::Choose), count};
    s.from = std::move(from);
    return s;
}
PaperSection table(const char16_t* heading, I it, int count) { return item(heading, u"看表回答问题，在“答：”后面填上得数。", it, count); }
// From 4下 on, a paper tells only stories of its own term (`from` the term's first paper).
PaperSection ownStories(long code, int count, long from)
{
    PaperSection s = stories(code, count);
    s.storiesFrom = from;
    return s;
}
const char16_t* const kFill = u"填上合适的数。";
const char16_t* const kChoose = u"选出正确答案。";
const char16_t* const kFillChoose = u"填一填，选一选。";
// A section of calculations or a topic named by the textbook unit it asks.
PaperSection in(const char16_t* chapter, PaperSection s)
{
    s.chapter = chapter;
    return s;
}
const char16_t* const kTwoDigitSums = u"100以内的加法和减法（二）";
const char16_t* const kOralSums = u"万以内的加法和减法（一）";
const char16_t* const kWrittenSums = u"万以内的加法和减法（二）";
// Units asked in words, as a choice, or from a figure or chart in the page.
PaperSection unit(const char16_t* heading, I it, int count) { return item(heading, kFillChoose, it, count); }
PaperSection choice(const char16_t* heading, I it, int count) { return item(heading, kChoose, it, count); }
PaperSection chart(const char16_t* heading, I it, int count) { return item(heading, u"看图回答问题，在“答：”后面填上得数。", it, count); }

// Each term holds what the usual order of the textbooks has taught by then: a mid-term
// paper the first half of its term, an end-of-term paper all of it. Every paper ends
// with 解决问题; judgements and choices come before it.
const std::vector<GradePaperRecipe>& recipes()
{
    static const std::vector<GradePaperRecipe> all = {
        // 1上: numbers to 10, places and solids, then to 20, the clock's whole hours, 20以内进位加法.
        {2001,
         {oralItem(I::Within5, 4), oralItem(I::Within10, 6), item(u"填空", kFill, I::Numbers10, 2), item(u"位置", kFillChoose, I::Position, 2),
          item(u"认识图形", kChoose, I::SolidShapes, 2), compareItems({I::Within5, I::Within10}, 2, 10), judge({I::Within5, I::Within10}),
          choose({I::Within10}), stories(2001, 3, 10)}},
        {2002,
         {oralItem(I::Oral20, 8), item(u"填空", kFill, I::Numbers20, 2), item(u"认识钟表", kFill, I::ClockHours, 3), item(u"位置", kFillChoose, I::Position, 1),
          item(u"认识图形", kChoose, I::SolidShapes, 1), compareItems({I::Oral20}, 3, 20), judge({I::Oral20, I::ClockHours}), choose({I::Oral20}),
          stories(2002, 3, 20)}},
        // 1下: shapes, 十几减几, sorting and tallying, numbers to 100, then 元 and 角, sums of
        // a two-digit number with ones or tens and patterns.
        {2003,
         {oralItem(I::TeenBorrow, 5), oralItem(I::TensAndOnes, 3), item(u"认识图形", kFill, I::FlatShapes, 2), item(u"填空", kFill, I::Numbers100, 3),
          compareItems({I::TeenBorrow, I::TensAndOnes}, 3, 100), table(u"分类与整理", I::TableG1, 2), judge({I::TeenBorrow, I::TensAndOnes}), choose({I::TeenBorrow, I::TensAndOnes}), stories(2003, 3, 100)}},
        {2004,
         {oralItem(I::TwoDigitOneDigit, 5), oralItem(I::TeenBorrow, 1), filled(u"认识人民币", I::Money, 3), item(u"填空", kFill, I::Numbers100, 2),
          item(u"认识图形", kFill, I::FlatShapes, 1), item(u"找规律", kFillChoose, I::Patterns, 2), compareItems({I::TwoDigitOneDigit}, 2, 100),
          table(u"分类与整理", I::TableG1, 2), judge({I::TwoDigitOneDigit, I::Money}), choose({I::TwoDigitOneDigit}),
          stories(2004, 3, 100)}},
        // 2上: 厘米 and 米, written sums to 100, angles, the tables to 6; then to 9, views, the
        // clock's minutes and arrangements.
        {2005,
         {oralItem(I::TwoDigitOneDigit, 2), oralItem(I::Tables6, 5), in(kTwoDigitSums, written(184, 3, u'+')), in(kTwoDigitSums, written(284, 3, u'-')),
          filled(u"长度单位", I::LengthMetres, 3), item(u"角的初步认识", kFillChoose, I::AnglesFirst, 2), judge({I::Tables6, I::LengthMetres}),
          choose({I::Tables6, I::TwoDigitOneDigit}), stories(2005, 3, 100)}},
        {2006,
         {oralItem(I::Tables, 5), oralItem(I::TwoDigitOneDigit, 1), in(kTwoDigitSums, written(184, 2, u'+')), in(kTwoDigitSums, written(284, 2, u'-')),
          filled(u"认识时间", I::ClockMinutes, 3), filled(u"长度单位", I::LengthMetres, 1), item(u"观察物体", kFillChoose, I::ViewsFirst, 2),
          filled(u"搭配", I::PairingFirst, 2), judge({I::Tables, I::ClockMinutes}), choose({I::Tables}, 1), choose({I::AnglesFirst}, 1), stories(2006, 3, 100)}},
        // 2下: a tally of a class, division by the tables, symmetry and moves; then two steps,
        // remainders, numbers to 10000, 千克 and reasoning.
        {2007,
         {oralItem(I::TableDivision, 7), oralItem(I::Tables, 2), table(u"数据收集整理", I::TableG2, 2), item(u"图形的运动", kFillChoose, I::Motion, 3),
          compare(81, 3, u'*'), judge({I::TableDivision, I::Tables}), choose({I::TableDivision}), stories(2007, 4, 100)}},
        {2008,
         {oralItem(I::TableDivision, 3), oralItem(I::HundredsAddSub, 2), item(u"混合运算", kInOrder, I::TableMixed, 4),
          item(u"有余数的除法", u"填出余数。", I::RemainderDiv, 2), filled(u"填空", I::MassKilograms, 2), filled(u"填空", I::NumbersTenThousand, 2),
          table(u"数据收集整理", I::TableG2, 1), item(u"图形的运动", kFillChoose, I::Motion, 1),
          judge({I::TableMixed, I::RemainderDiv, I::MassKilograms, I::NumbersTenThousand}), choose({I::TableMixed, I::TableDivision}),
          choose({I::Reasoning}, 1), stories(2008, 3, 10000)}},
        // 3上: 时分秒, sums to 10000, units; then 倍, one-digit factors, perimeters, first
        // fractions and sets.
        {2009,
         {in(u"时、分、秒", topic(u"时、分、秒", kFill, times, 71, 3)), in(kOralSums, oral(184, 3, u'+')), in(kOralSums, oral(284, 3, u'-')),
          in(kWrittenSums, written(187, 3, u'+')), in(kWrittenSums, written(287, 3, u'-')),
          filled(u"测量", I::LengthMass, 3), judge({I::LengthMass}), choose({I::HundredsAddSub}), stories(2009, 3)}},
        {2010,
         {oralItem(I::OralTimesOneDigit, 3), in(u"多位数乘一位数", writtenMul(5001, 3)), in(kWrittenSums, written(187, 1, u'+')),
          in(u"时、分、秒", topic(u"填空", kFill, times, 71, 1)), filled(u"填空", I::LengthMass, 1), filled(u"填空", I::TimesFirst, 2),
          asked(u"长方形和正方形的周长", I::Perimeter, 2), item(u"分数的初步认识", u"得数写成分数；是1的写1。", I::FractionFirst, 3), asked(u"集合", I::Sets, 2),
          judge({I::OralTimesOneDigit, I::FractionFirst, I::TimesFirst}), choose({I::OralTimesOneDigit, I::FractionFirst}), stories(2010, 3)}},
        // 3下: directions, one-digit divisors, a table of two rows; then two-digit factors,
        // areas, the calendar and first decimals.
        {2011,
         {oralItem(I::OralDivOneDigit, 6), in(u"除数是一位数的除法", writtenDiv(10002, 6)), table(u"复式统计表", I::TableTwoRows, 2), compare(500, 2, u'*'),
          judge({I::OralDivOneDigit}), choose({I::Direction}, 3), stories(2011, 4)}},
        {2012,
         {oralItem(I::OralTimesTens, 2), oralItem(I::OralDivOneDigit, 1), in(u"两位数乘两位数", writtenMul(1001, 3)), asked(u"面积", I::Area, 2),
          filled(u"填空", I::AreaUnits, 2), filled(u"填空", I::PairingSecond, 2), filled(u"填空", I::YearMonthDay, 2), filled(u"填空", I::DecimalFirst, 2),
          table(u"复式统计表", I::TableTwoRows, 1), judge({I::YearMonthDay, I::DecimalFirst, I::AreaUnits}),
          choose({I::OralTimesTens, I::DecimalFirst}), choose({I::Direction}, 1), stories(2012, 3)}},
        // 4上: large numbers, 公顷, angles, three-digit by two-digit factors; then two-digit
        // divisors, parallelograms and trapezoids, 优化 and bar charts.
        {2013,
         {in(u"大数的认识", topic(u"大数的认识", u"写出下面各数。", bigNumbers, 9682203, 3)), oralItem(I::OralBigTimes, 4), in(u"三位数乘两位数", writtenMul(5002, 3)),
          filled(u"公顷和平方千米", I::LandUnits, 3), unit(u"角的度量", I::AngleKinds, 3), compare(5000, 2, u'~'),
          judge({I::LandUnits, I::ClockAngle, I::OralBigTimes}), choose({I::OralBigTimes}), stories(2013, 3)}},
        {2014,
         {in(u"大数的认识", topic(u"大数的认识", u"写出下面各数。", bigNumbers, 9682204, 1)), oralItem(I::OralTensDivision, 3), oralItem(I::OralBigTimes, 1),
          in(u"三位数乘两位数", writtenMul(10001, 2)), in(u"除数是两位数的除法", writtenDiv(10005, 1)), in(u"除数是两位数的除法", writtenDiv(10006, 2)),
          topic(u"计算", u"计算下面各题。", expressions, 9002, 1), filled(u"公顷和平方千米", I::LandUnits, 2), choice(u"平行四边形和梯形", I::Quadrilateral, 1), unit(u"角的度量", I::AngleKinds, 1), chart(u"条形统计图", I::ChartBars, 1),
          asked(u"优化", I::Optimising, 2), judge({I::OralTensDivision, I::ClockAngle, I::LandUnits}), choose({I::OralTensDivision, I::OralBigTimes}),
          stories(2014, 3)}},
        // 4下: the order of operations and its laws, stacks of cubes seen from three sides, the
        // meaning of decimals; then decimal sums, triangles, averages, moves and 鸡兔同笼.
        {2015,
         {in(u"运算定律", {u"运用运算定律计算", u"用简便方法计算。", K::Laws, 0, 4}), in(u"四则运算", topic(u"四则混合运算", u"计算下面各题。", expressions, 9025, 3)),
          oralItem(I::OralBigTimes, 2), asked(u"观察物体", I::CubeViews, 1), filled(u"小数的意义和性质", I::DecimalMeaning, 6), judge({I::DecimalMeaning, I::OralBigTimes}),
          choose({I::OralBigTimes, I::OralTensDivision}), ownStories(2015, 5, 2015)}},
        {2016,
         {oralItem(I::OralDecimalSum, 3), in(u"小数的加法和减法", decimalSums(2, 2)), topic(u"四则混合运算", u"计算下面各题。", expressions, 9003, 2),
          filled(u"小数的意义和性质", I::DecimalMeaning, 3), asked(u"三角形", I::TriangleAngle, 2), chart(u"平均数与条形统计图", I::ChartAverage, 1),
          in(u"运算定律", {u"运用运算定律计算", u"用简便方法计算。", K::Laws, 0, 1}), asked(u"观察物体", I::CubeViews, 1), asked(u"图形的运动", I::Translation, 1), asked(u"鸡兔同笼", I::ChickensRabbits, 2), judge({I::OralDecimalSum, I::DecimalMeaning}), choose({I::OralDecimalSum}),
          ownStories(2016, 3, 2015)}},
        // 5上: decimal products and quotients, 数对; then equations, the areas of polygons, 可能性.
        {2017,
         {oralItem(I::OralDecimal, 5), decimalProducts(5), topic(u"四则混合运算", u"计算下面各题。", expressions, 9005, 3), choice(u"位置", I::GridPairs, 2), judge({I::OralDecimal}),
          choose({I::OralDecimal}), ownStories(2017, 6, 2017)}},
        {2018,
         {oralItem(I::OralDecimal, 3), decimalProducts(3), in(u"简易方程", topic(u"解方程", u"求出x的值。", equations, 79681, 2)), in(u"简易方程", topic(u"解方程", u"求出x的值。", equations, 79683, 2)),
          asked(u"多边形的面积", I::PolygonArea, 4), choice(u"可能性", I::Likelihood, 2), judge({I::OralDecimal}), choose({I::OralDecimal}), ownStories(2018, 5, 2017)}},
        // 5下: views of cubes, factors and multiples, cuboids; then fractions, common factors and
        // multiples, turns, line charts and 找次品.
        {2019,
         {asked(u"观察物体", I::ViewsToCubes, 1), filled(u"因数与倍数", I::FactorsMultiples, 4), asked(u"长方体和正方体", I::Cuboid, 5),
          filled(u"体积单位", I::VolumeUnits, 4), oralItem(I::OralDecimal, 2), judge({I::FactorsMultiples, I::VolumeUnits}, 3), choose({I::FactorsMultiples}), ownStories(2019, 4, 2019)}},
        {2020,
         {filled(u"最大公因数和最小公倍数", I::GcdLcm, 3), item(u"约分", u"把下面的分数化成最简分数。", I::FractionReduce, 3),
          item(u"分数化小数", u"把下面的分数化成小数。", I::FractionToDecimal, 2), fractionItems(I::FractionAddSub, 4), asked(u"长方体和正方体", I::Cuboid, 3),
          choice(u"图形的运动", I::Rotation, 1), chart(u"折线统计图", I::ChartLine, 1), asked(u"找次品", I::FindOdd, 1), judge({I::FactorsMultiples, I::FractionAddSub, I::GcdLcm}), choose({I::FractionAddSub, I::FactorsMultiples}),
          ownStories(2020, 3, 2019)}},
        // 6上: fractions times and divided, bearings, ratios; then circles, percentages, pie charts, 数与形.
        {2021,
         {fractionItems(I::FractionTimes, 4), fractionItems(I::FractionDivide, 4), item(u"分数乘法", u"填上得数。", I::FractionOf, 3),
          in(u"比", topic(u"比", kFill, ratios, 9872502, 3)), choice(u"位置与方向", I::Bearing, 2), judge({I::FractionTimes, I::FractionDivide, I::FractionOf}), choose({I::FractionTimes, I::FractionDivide}),
          ownStories(2021, 5, 2021)}},
        {2022,
         {fractionItems(I::FractionTimes, 2), fractionItems(I::FractionDivide, 2), in(u"比", topic(u"比", kFill, ratios, 9872502, 2)),
          item(u"圆", u"π取3.14，在“答：”后面填上得数。", I::Circle, 4), in(u"百分数（一）", percents(2)), chart(u"扇形统计图", I::ChartPie, 1),
          topic(u"四则混合运算", u"计算下面各题。", expressions, 9005, 2), filled(u"数与形", I::NumberShape, 2), judge({I::FractionTimes, I::FractionOf}), choose({I::FractionTimes, I::FractionDivide}),
          ownStories(2022, 4, 2021)}},
        // 6下: negative numbers, 折扣 成数 税率 利率, cylinders and cones, proportions, 鸽巢问题.
        {2023,
         {filled(u"负数", I::Negative, 3), filled(u"百分数（二）", I::PercentTwo, 4), item(u"圆柱和圆锥", u"π取3.14，在“答：”后面填上得数。", I::CylinderCone, 3),
          in(u"比例", topic(u"比例", kFill, ratios, 9872503, 2)), topic(u"解方程", u"求出x的值。", equations, 79683, 2), filled(u"鸽巢问题", I::Pigeonhole, 2), judge({I::Negative, I::PercentTwo}),
          choose({I::Negative, I::FractionTimes}), ownStories(2023, 5, 2023)}},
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
