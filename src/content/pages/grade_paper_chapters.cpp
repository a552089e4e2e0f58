// The textbook unit (单元) each of the papers' own items asks, by the usual order of the
// textbooks; an item may name another unit for a problem of its own (PaperItemText::chapter).
#include "pages/grade_paper_items.h"

#include <utility>

namespace {

using I = PaperItem;

// PaperChapterOf searches this table in order, pairing each item with the textbook unit it asks.
// Several items share one unit name; for example, both Area and AreaUnits map to the same unit,
// and so do all three of the fraction-meaning items. An item that appears nowhere in the table
// gets no unit. If an item were listed twice, the first pair would win and the later one would
// never be reached. The order of the entries has no effect on the result apart from that.
const std::pair<I, const char16_t*> kChapters[] = {
    // Grades 1 to 3.
    {I::Within10, u"6～10的认识和加减法"},
    {I::Numbers10, u"6～10的认识和加减法"},
    {I::Numbers20, u"11～20各数的认识"},
    {I::ClockHours, u"认识钟表"},
    {I::Oral20, u"20以内的进位加法"},
    {I::TeenBorrow, u"20以内的退位减法"},
    {I::TableG1, u"分类与整理"},
    {I::Numbers100, u"100以内数的认识"},
    {I::TensAndOnes, u"100以内数的认识"},
    {I::Money, u"认识人民币"},
    {I::TwoDigitOneDigit, u"100以内的加法和减法（一）"},
    {I::LengthMetres, u"长度单位"},
    {I::Tables6, u"表内乘法（一）"},
    {I::Tables, u"表内乘法（二）"},
    {I::ClockMinutes, u"认识时间"},
    {I::TableG2, u"数据收集整理"},
    {I::TableDivision, u"表内除法（一）"},
    {I::TableMixed, u"混合运算"},
    {I::RemainderDiv, u"有余数的除法"},
    {I::HundredsAddSub, u"万以内数的认识"},
    {I::MassKilograms, u"克和千克"},
    {I::LengthMass, u"测量"},
    {I::OralTimesOneDigit, u"多位数乘一位数"},
    {I::Perimeter, u"长方形和正方形"},
    {I::FractionFirst, u"分数的初步认识"},
    {I::Direction, u"位置与方向（一）"},
    {I::OralDivOneDigit, u"除数是一位数的除法"},
    {I::TableTwoRows, u"复式统计表"},
    {I::OralTimesTens, u"两位数乘两位数"},
    {I::Area, u"面积"},
    {I::AreaUnits, u"面积"},
    {I::YearMonthDay, u"年、月、日"},
    {I::DecimalFirst, u"小数的初步认识"},
    {I::Within5, u"1～5的认识和加减法"},
    {I::Position, u"位置"},
    {I::SolidShapes, u"认识图形（一）"},
    {I::FlatShapes, u"认识图形（二）"},
    {I::Patterns, u"找规律"},
    {I::AnglesFirst, u"角的初步认识"},
    {I::ViewsFirst, u"观察物体（一）"},
    {I::PairingFirst, u"搭配（一）"},
    {I::Motion, u"图形的运动（一）"},
    {I::Reasoning, u"推理"},
    {I::NumbersTenThousand, u"万以内数的认识"},
    {I::Sets, u"集合"},
    {I::TimesFirst, u"倍的认识"},
    {I::PairingSecond, u"搭配（二）"},
    // Grades 4 to 6.
    {I::LandUnits, u"公顷和平方千米"},
    {I::ClockAngle, u"角的度量"},
    {I::OralBigTimes, u"三位数乘两位数"},
    {I::OralTensDivision, u"除数是两位数的除法"},
    {I::DecimalMeaning, u"小数的意义和性质"},
    {I::OralDecimalSum, u"小数的加法和减法"},
    {I::TriangleAngle, u"三角形"},
    {I::Average, u"平均数与条形统计图"},
    {I::TableAverage, u"平均数与条形统计图"},
    {I::OralDecimal, u"小数乘法"},
    {I::PolygonArea, u"多边形的面积"},
    {I::FactorsMultiples, u"因数与倍数"},
    {I::Cuboid, u"长方体和正方体"},
    {I::VolumeUnits, u"长方体和正方体"},
    {I::GcdLcm, u"分数的意义和性质"},
    {I::FractionReduce, u"分数的意义和性质"},
    {I::FractionToDecimal, u"分数的意义和性质"},
    {I::FractionAddSub, u"分数的加法和减法"},
    {I::FractionTimes, u"分数乘法"},
    {I::FractionOf, u"分数乘法"},
    {I::FractionDivide, u"分数除法"},
    {I::Circle, u"圆"},
    {I::Negative, u"负数"},
    {I::PercentTwo, u"百分数（二）"},
    {I::CylinderCone, u"圆柱与圆锥"},
    {I::Quadrilateral, u"平行四边形和梯形"},
    {I::Optimising, u"优化"},
    {I::AngleKinds, u"角的度量"},
    {I::CubeViews, u"观察物体（二）"},
    {I::Translation, u"图形的运动（二）"},
    {I::ChickensRabbits, u"鸡兔同笼"},
    {I::GridPairs, u"位置"},
    {I::Likelihood, u"可能性"},
    {I::ViewsToCubes, u"观察物体（三）"},
    {I::Rotation, u"图形的运动（三）"},
    {I::FindOdd, u"找次品"},
    {I::Bearing, u"位置与方向（二）"},
    {I::NumberShape, u"数与形"},
    {I::Pigeonhole, u"鸽巢问题"},
    {I::ChartBars, u"条形统计图"},
    {I::ChartLine, u"折线统计图"},
    {I::ChartPie, u"扇形统计图"},
};

} // namespace

// A linear scan over kChapters. It returns the unit name of the first pair whose item matches,
// converted from UTF-16. DrawPaperItem calls it only when the drawn item has not set a chapter of
// its own, so an item's own chapter always takes precedence over this table.
QString PaperChapterOf(PaperItem item)
{
    for (const auto& [it, name] : kChapters)
        if (it == item) return QString::fromUtf16(name);
    // An item missing from the table yields an empty string. DrawPaperItem then leaves the problem
    // with no chapter.
    return QString();
}
