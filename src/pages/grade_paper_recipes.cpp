// What each term paper holds: its sections in order, by grade and term. Every paper
// holds 25 problems, so that each is worth 4 points and a paper all right scores 100. Ranges follow the
// terms: 1年级 numbers to 10 and 20, then to 100 (no carrying at mid-term); 2年级 the
// times tables and mixed addition and subtraction; 3年级 multi-digit by one digit, time
// and units; 4年级 large numbers, two- and three-digit factors and divisors, the laws of
// operations; 5年级 decimals, simple equations, factors and multiples; 6年级 fractions,
// percentages, ratios and circles.
#include "pages/grade_paper.h"

#include "common/main_window_state.h"
#include "pages/expression_page.h"
#include "pages/fraction_decimal_drill.h"
#include "pages/gcd_pages.h"
#include "pages/lcm_pages.h"
#include "pages/time_pages.h"
#include "topics/topics.h"

namespace {

using K = PaperSectionKind;
using C = PaperCarry;

QString units(MainWindowState& f, long code) { return UnitConversionPage(f, code); }
QString money(MainWindowState& f, long code) { return MoneyPage(f, code); }
QString averages(MainWindowState& f, long code) { return AveragesPage(f, code); }
QString equations(MainWindowState& f, long code) { return LinearEquationsPage(f, code); }
QString figures(MainWindowState& f, long code) { return FigureMeasuresPage(f, code); }
QString ratios(MainWindowState& f, long code) { return ProportionsPage(f, code); }
QString bigNumbers(MainWindowState& f, long code) { return NumberWritingPage(f, code); }
QString expressions(MainWindowState& f, long code) { return ExpressionPage(f, code); }
QString toDecimals(MainWindowState& f, long code) { return FractionToDecimalDrill(f, code); }

// Sections that recur.
PaperSection oral(long code, int count, QChar family, C carry = C::Any)
{
    return {u"口算", u"直接写出得数。", K::AddSub, code, count, family, false, carry};
}
PaperSection written(long code, int count, QChar family, C carry = C::Any)
{
    return {u"笔算", u"用竖式计算。", K::AddSub, code, count, family, true, carry};
}
PaperSection compare(long code, int count, QChar family, long limit = 0)
{
    return {u"比较大小", u"在每道题的选择框里选“>”、“<”或“=”。", K::Compare, code, count, family, false, C::Any, limit};
}
PaperSection words(long grade, int count, long limit = 0)
{
    return {u"解决问题", u"在“答：”后面填上得数。", K::WordProblems, grade, count, u'+', false, C::Any, limit};
}
PaperSection mul(const char16_t* heading, long code, int count) { return {heading, u"直接写出得数。", K::Mul, code, count}; }
PaperSection div(const char16_t* heading, long code, int count) { return {heading, u"直接写出得数。", K::Div, code, count}; }
PaperSection topic(const char16_t* heading, const char16_t* instruction, PaperTopicGenerator g, long code, int count,
                   const char16_t* keep = u"")
{
    return {heading, instruction, K::Topic, code, count, u'+', false, C::Any, 0, g, keep};
}
PaperSection fraction(long code, int count)
{
    return {u"分数计算", u"得数写成最简分数，如3/4、7/5；是整数的写整数。", K::Fraction, code, count};
}

// Word-problem files by grade: 7 一年级, 6 二年级, 9 三年级.
constexpr long kGrade1 = 7, kGrade2 = 6, kGrade3 = 9;
// Units a child of that grade knows: 米 with 分米 and 厘米; 吨 and 公斤 with 公斤 and 克.
const char16_t* const kMetres = u"题：\\d+(米|分米) = (?!.*毫米)";
const char16_t* const kMasses = u"题：\\d+(吨|公斤) = ";
const char16_t* const kKilograms = u"题：\\d+公斤 = ";
// 平方米, 平方分米 and 平方厘米.
const char16_t* const kSquareMetres = u"题：\\d+(平方米|平方分米) = (?!.*(毫米|平方尺))";

const std::vector<GradePaperRecipe>& recipes()
{
    static const std::vector<GradePaperRecipe> all = {
        {2001, {oral(10, 8, u'+'), oral(10, 8, u'-'), compare(10, 6, u'~', 10), words(kGrade1, 3, 10)}},
        {2002, {oral(20, 8, u'+'), oral(20, 8, u'-'), compare(20, 5, u'~', 20), words(kGrade1, 4, 20)}},
        {2003,
         {oral(182, 5, u'+', C::None), oral(283, 5, u'-', C::None), written(184, 4, u'+', C::None), written(284, 4, u'-', C::None),
          compare(100, 4, u'~', 100), words(kGrade1, 3, 100)}},
        {2004,
         {oral(100, 8, u'~'), written(184, 3, u'+', C::Must), written(284, 3, u'-', C::Must),
          topic(u"认识人民币", u"填上合适的数。", money, 7899701, 4), compare(100, 4, u'~', 100), words(kGrade1, 3)}},
        {2005,
         {oral(100, 6, u'~'), written(184, 3, u'+', C::Must), written(284, 3, u'-', C::Must), mul(u"乘法口诀", 81, 6), compare(81, 4, u'*'),
          words(kGrade1, 3)}},
        {2006,
         {mul(u"乘法口诀", 81, 8), oral(100, 5, u'~'), written(184, 3, u'+', C::Must), written(284, 3, u'-', C::Must),
          topic(u"长度单位", u"填上合适的数。", units, 8794601, 3, kMetres), words(kGrade2, 3)}},
        {2007,
         {div(u"用乘法口诀求商", 10000, 8), mul(u"乘法口诀", 81, 4), written(186, 3, u'+'), written(286, 3, u'-'),
          compare(81, 4, u'*'), words(kGrade2, 3)}},
        {2008,
         {div(u"用乘法口诀求商", 10000, 6), written(187, 3, u'+'), written(287, 3, u'-'),
          topic(u"混合运算", u"先算括号里面的，再算括号外面的；先乘除，后加减。", expressions, 9024, 4),
          topic(u"质量单位", u"填上合适的数。", units, 8794604, 3, kKilograms), compare(1000, 3, u'~'), words(kGrade2, 3)}},
        {2009,
         {mul(u"两位数乘一位数", 100, 6), mul(u"三位数乘一位数", 5001, 4),
          topic(u"时、分、秒", u"填上合适的数。", [](MainWindowState& f, long c) { return TimeConversionPage(f, c); }, 71, 4),
          topic(u"长度单位", u"填上合适的数。", units, 8794601, 4, kMetres), compare(1000, 4, u'~'), words(kGrade3, 3)}},
        {2010,
         {mul(u"多位数乘一位数", 5001, 6), written(187, 3, u'+'), written(287, 3, u'-'),
          topic(u"时、分、秒", u"填上合适的数。", [](MainWindowState& f, long c) { return TimeConversionPage(f, c); }, 73, 3),
          topic(u"质量单位", u"填上合适的数。", units, 8794604, 3, kMasses), compare(500, 3, u'*'), words(kGrade3, 4)}},
        {2011,
         {div(u"两位数除以一位数", 10001, 6), div(u"三位数除以一位数", 10002, 6), mul(u"两位数乘两位数", 1001, 6),
          topic(u"面积", u"求正方形的面积。", figures, 5725702, 3), words(kGrade3, 4)}},
        {2012,
         {div(u"除数是一位数的除法", 10003, 4), mul(u"两位数乘两位数", 1001, 6),
          topic(u"面积", u"求正方形的面积。", figures, 5725702, 4),
          topic(u"面积单位", u"填上合适的数。", units, 8794602, 3, kSquareMetres), compare(251, 4, u'*'), words(kGrade3, 4)}},
        {2013,
         {topic(u"大数的读写", u"写出下面各数。", bigNumbers, 9682203, 4), mul(u"三位数乘两位数", 5002, 6),
          div(u"除数是两位数的除法", 10004, 5), div(u"三位数除以两位数", 10005, 3), compare(5000, 4, u'~'), words(kGrade3, 3)}},
        {2014,
         {topic(u"大数的读写", u"写出下面各数。", bigNumbers, 9682204, 4), mul(u"三位数乘两位数", 10001, 4),
          div(u"除数是两位数的除法", 10006, 4), topic(u"四则运算", u"计算下面各题。", expressions, 9002, 6),
          compare(10000, 4, u'*'), words(kGrade3, 3)}},
        {2015,
         {{u"运用运算定律计算", u"用简便方法计算。", K::Laws, 0, 6},
          {u"小数加减法", u"直接写出得数。", K::DecimalAddSub, 0, 8, u'+', false, C::Any, 1},
          topic(u"平均数", u"得数有小数的，四舍五入保留2位小数。", averages, 7727703, 4),
          topic(u"四则混合运算", u"计算下面各题。", expressions, 9025, 3), compare(188, 4, u'+')}},
        {2016,
         {{u"小数加减法", u"计算下面各题。", K::DecimalAddSub, 0, 8, u'+', false, C::Any, 2},
          topic(u"四则混合运算", u"计算下面各题。", expressions, 9003, 4),
          topic(u"平均数", u"得数有小数的，四舍五入保留2位小数。", averages, 7727703, 3),
          topic(u"三角形的面积", u"填上得数。", figures, 5725706, 3), topic(u"梯形的面积", u"填上得数。", figures, 5725704, 3),
          compare(10001, 4, u'*')}},
        {2017,
         {{u"小数乘除法", u"计算下面各题。", K::DecimalMulDiv, 0, 10, u'+', false, C::Any, 1},
          topic(u"解方程", u"求出x的值。", equations, 79681, 5), topic(u"解方程", u"求出x的值。", equations, 79682, 4),
          topic(u"多边形的面积", u"填上得数。", figures, 5725704, 3), topic(u"多边形的面积", u"填上得数。", figures, 5725706, 3)}},
        {2018,
         {{u"小数乘除法", u"计算下面各题。", K::DecimalMulDiv, 0, 10, u'+', false, C::Any, 1},
          topic(u"解方程", u"求出x的值。", equations, 79683, 5), topic(u"解方程", u"求出x的值。", equations, 79684, 4),
          topic(u"平均数", u"得数有小数的，四舍五入保留2位小数。", averages, 7727704, 3),
          topic(u"梯形的面积", u"填上得数。", figures, 5725704, 3)}},
        {2019,
         {topic(u"最大公约数", u"填上得数。", [](MainWindowState& f, long c) { return GcdDrill(f, c); }, 7002, 5),
          topic(u"最小公倍数", u"填上得数。", [](MainWindowState& f, long c) { return LcmDrill(f, c); }, 8002, 5),
          fraction(5002, 4), fraction(5005, 4), topic(u"分数化小数", u"除不尽的，四舍五入保留三位小数。", toDecimals, 7697601, 4),
          topic(u"长方体和正方体", u"填上得数。", figures, 5725709, 3)}},
        {2020,
         {topic(u"最大公约数", u"填上得数。", [](MainWindowState& f, long c) { return GcdDrill(f, c); }, 7003, 4),
          topic(u"最小公倍数", u"填上得数。", [](MainWindowState& f, long c) { return LcmDrill(f, c); }, 8003, 4),
          fraction(5008, 4), fraction(5011, 4), topic(u"长方体和正方体", u"填上得数。", figures, 5725710, 3),
          topic(u"长方体和正方体", u"填上得数。", figures, 5725722, 3), topic(u"解方程", u"求出x的值。", equations, 79683, 3)}},
        {2021,
         {fraction(5014, 3), fraction(5020, 4), fraction(5017, 3), fraction(5023, 4),
          topic(u"比", u"填上合适的数。", ratios, 9872502, 4), topic(u"圆", u"填上得数。", figures, 5725719, 3),
          {u"百分数", u"填上得数。", K::PercentOf, 0, 4}}},
        {2022,
         {fraction(5020, 4), fraction(5023, 4), topic(u"比", u"填上合适的数。", ratios, 9872502, 4),
          topic(u"圆", u"填上得数。", figures, 5725719, 3), topic(u"圆", u"填上得数。", figures, 5725707, 3),
          {u"百分数", u"填上得数。", K::PercentOf, 0, 4}, topic(u"四则混合运算", u"计算下面各题。", expressions, 9005, 3)}},
        {2023,
         {fraction(5021, 3), fraction(5024, 3), {u"百分数", u"填上得数。", K::PercentOf, 0, 4},
          topic(u"比例", u"填上合适的数。", ratios, 9872503, 4), topic(u"圆柱和圆锥", u"填上得数。", figures, 5725711, 3),
          topic(u"圆柱和圆锥", u"填上得数。", figures, 5725712, 3), topic(u"解方程", u"求出x的值。", equations, 79685, 3),
          {u"小数乘除法", u"计算下面各题。", K::DecimalMulDiv, 0, 2, u'+', false, C::Any, 1}}},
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
