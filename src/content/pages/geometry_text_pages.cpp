/*
 * Holds the eight fixed geometry fill-in problems and their worked answers, indexed by code minus
 * 801. Both lookups share one range check and return "" outside it.
 */
#include "pages/geometry_text_pages.h"

#include <iterator>

namespace {
constexpr long kFirst = 801;
struct Row {
    const char16_t* text;
    const char16_t* answer;
};
// 807 is a picture of its own (pic/2.gif): its figure carries the question.
const Row kRows[] = {
    {u"由3个大小完全相等的正方形拼成一个长方形，长方形的周长是24厘米，其中一个正方形的面积是（    ）平方厘米。",
     u"9。长方形的周长是正方形边长的8倍，边长是24÷8=3（厘米），面积是3×3=9（平方厘米）。"},
    {u"周长360厘米，宽 75厘米的长方形红布，裁剪成底35厘米、高15厘米的直角三角形小旗，最多可以裁剪成（    ）面。",
     u"30。红布长360÷2-75=105（厘米）；两面小旗拼成长35厘米、宽15厘米的长方形，长边可裁105÷35=3个，宽边可裁75÷15=5个，一共3×5×2=30（面）。"},
    {u"用两个边长是2厘米的正方形拼成一个长方形，这个长方形的周长是（    ）厘米。",
     u"12。拼成的长方形长4厘米、宽2厘米，周长是(4+2)×2=12（厘米）。"},
    {u"一根铁丝折成的长方形，宽是 7厘米，它的面积是63平方厘米。如果把这根铁丝折成一个正方形，它的面积是（    ）平方厘米。",
     u"64。长方形的长是63÷7=9（厘米），铁丝长(9+7)×2=32（厘米），正方形边长32÷4=8（厘米），面积8×8=64（平方厘米）。"},
    {u"一个长方形，长 25厘米，若长减少 5厘米就变成了正方形，面积比长方形减少了（    ）平方厘米，原长方形周长是（    ）厘米。",
     u"100；90。宽是25-5=20（厘米），面积减少5×20=100（平方厘米），周长(25+20)×2=90（厘米）。"},
    {u" 一个长方形的周长是 24分米，宽与长的比是 1∶2，这个长方形的长是（    ）分米，宽是（    ）分米。",
     u"8；4。长与宽的和是24÷2=12（分米），长是12×2/3=8（分米），宽是12×1/3=4（分米）。"},
    {u"<img src=pic/2.gif border=0>",
     u"20平方厘米。三角形的底是长方形的长8厘米，高是长方形的宽5厘米，面积是8×5÷2=20（平方厘米），正好是长方形面积的一半。"},
    {u"边长是 2 分米的正方形，它里面的最大圆的面积是正方形的面积的（    ）%。",
     u"78.5。最大圆的半径是1分米，面积3.14×1×1=3.14（平方分米），正方形面积4平方分米，3.14÷4=78.5%。"},
};
// Ties the table to codes 801 to 808: adding or removing a row stops the build at this line.
static_assert(std::size(kRows) == 8);

const Row* row(long code)
{
    // Any code from 801 to 808 indexes the table directly; any other code gets nullptr, which both
    // callers turn into "".
    if (code < kFirst || code >= kFirst + static_cast<long>(std::size(kRows))) return nullptr;
    return &kRows[code - kFirst];
}
} // namespace

QString GeometryText(long code)
{
    const Row* r = row(code);
    return r ? QString::fromUtf16(r->text) : QString();
}

QString GeometryAnswer(long code)
{
    const Row* r = row(code);
    return r ? QString::fromUtf16(r->answer) : QString();
}
