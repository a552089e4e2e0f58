/*
 * Builds the figure-measure pages that stand apart from the numbered pattern: the concept text,
 * the ten pictured solids with fixed surface areas, and the unit conversions. It also holds the
 * number forms that FigureMeasuresPage uses for its answers: float text, exact hundredths, and
 * half-up rounding of a ratio to hundredths.
 */
#include "topics/figure_measure_pages.h"

#include "window/page_context.h"
#include "base/page_grammar.h"
#include "base/number_helpers.h"
#include "topics/answer_field.h"
#include "topics/unit_tables.h"

namespace figurepages {

QString S(double x)
{
    // Narrowing to float before the text is made is what limits this form to single precision.
    return numbers::SingleText(static_cast<float>(x));
}

QString R(long long hundredths)
{
    return S(static_cast<double>(hundredths) / 100.0);
}

long long HundredthsHalfUp(long long num, long long den)
{
    // The half is added before the whole-number division, so this is num × 100 / den rounded half
    // up. For example, 1 / 8 gives (200 + 8) / 16 = 13 hundredths, so 0.125 becomes 0.13.
    return (2 * num * 100 + den) / (2 * den);
}

QString ConceptsPage()
{
    return QStringLiteral(
               "　　<b>面积：物体的表面的大小，叫做它们的面积。</b><br><br>　　常用的面积单位有平方厘米、平方分米和平方米。<br><br> 　　（1） 边长是1厘米的正方形，面积是1平方厘米。<br><br> 　　（2） 边长是1分米的正方形，面积是1平方分米。<br><br> 　　（3） 边长是1米的正方形，面积是1平方米。<br><br> 　　一般测量较大的面积用到公顷和平方千米。<br><br> 　　（1）边长是100米的正方形，面积是1公顷。<br><br> 　　（2）边长是1千米的正方形，面积是1平方千米。<br><br>")
         + QStringLiteral(
               "　　<b>体积：指物质或物体所占空间的大小。</b><br><br>　　常用的体积单位:立方米、立方分米、立方厘米。<br><br>　　（1） 棱长是1厘米的正方体，体积是1立方厘米。<br><br>　　（2） 棱长是1分米的正方体，体积是1立方分米。<br><br>　　（3） 棱长是1米的正方体，体积是1立方米。");
}

QString PicturePage(const PageContext& ctx)
{
    // Surface areas of the solids in zimu\x1.png .. x10.png, in square centimetres.
    static const int kAreas[10] = {18, 22, 28, 34, 36, 32, 40, 44, 52, 48};
    QString page = QStringLiteral("下面图形中组合体都是由边长1厘米的正方体组成，且每个正方体至少有一个面与其他正方体连接，求以下组合体的表面积：<br><br>");
    // There are always ten problems, one per picture, whatever the problem count. Each field is
    // written out here with its picture's area as the tag.
    for (int k = 1; k <= 10; ++k) {
        const QString n = QString::number(k);
        page += QStringLiteral("第") + n + QStringLiteral("题：<br><img src=zimu\\x") + n
              + QStringLiteral(".png><br>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;这个组合体的表面积 = ")
              + page::kOpen2 + ctx.answerField.height + QStringLiteral(";font-size:") + ctx.answerField.fontSize
              + QStringLiteral("pt'  name=answer") + n + QStringLiteral(" type=text size=7 tag=") + QString::number(kAreas[k - 1])
              + QStringLiteral("> 平方厘米") + page::kBreak2;
    }
    return page + topic::SubmitEnd();
}

QString ConversionPage(const PageContext& ctx, bool volume)
{
    const ConversionTable& table = volume ? VolumeTable() : AreaTable();
    QString page;
    // Each row is chosen by the question number, and the tag is the drawn count times that row's
    // factor.
    for (int i = 1; i <= 10; ++i) {
        const ConversionRow& r = RowForQuestion(table, i);
        const long long v = ctx.rnd.draw(8, 2);
        page += page::ProblemOpening(i) + QString::number(v) + r.LargeUnit + QStringLiteral(" = ")
              + topic::AnswerField(ctx, QStringLiteral("answer"), i, QString::number(v * r.Factor))
              + QStringLiteral(" ") + r.SmallUnit + page::kBreak2;
    }
    return page + topic::SubmitEnd();
}

} // namespace figurepages
