/*
 * Draws the two counts of a picture-comparison page and writes the page. Camels fill one row and
 * rabbits the next, followed by the question and one answer field named bj.
 */
#include "pages/picture_comparison_draw.h"

#include "window/page_context.h"
#include "base/page_grammar.h"

namespace {
const QString kCamel = QStringLiteral("<img src=flash/t2.gif>");
const QString kRabbit = QStringLiteral("<img src=flash/t3.gif>");
} // namespace

PictureCounts DrawPictureCounts(RandomSource& rnd, long code)
{
    PictureCounts c;
    // The smaller count is drawn from 2 to larger - 2, so the answer larger - smaller is never
    // below 2.
    c.larger = static_cast<long>(code == 83 || code == 84 ? rnd.draw(45, 5) : rnd.draw(15, 5));
    c.smaller = static_cast<long>(rnd.draw(c.larger - 3, 2));
    return c;
}

QString PictureComparisonText(const PageContext& ctx, long code, const PictureCounts& c)
{
    const bool more = code == 81 || code == 83;
    // Example for code 82 with counts 12 and 4: 4 camels, 12 rabbits, the fewer question, and tag
    // 8.
    const long camels = more ? c.larger : c.smaller;
    const long rabbits = more ? c.smaller : c.larger;
    const QString question = more ? QStringLiteral("<p>骆驼比兔子多多少？") : QStringLiteral("<p>骆驼比兔子少多少？");
    return kCamel.repeated(camels) + QStringLiteral("<p>") + kRabbit.repeated(rabbits) + question
         + QStringLiteral("<input class=text  style='height:") + ctx.answerField.height + QStringLiteral(";font-size:")
         + ctx.answerField.fontSize + QStringLiteral("pt'  name=bj") + QStringLiteral(" type=text size=7 tag=")
         + QString::number(c.larger - c.smaller) + QStringLiteral(">") + page::kFinishSubmitBreak + page::kBreak2;
}
