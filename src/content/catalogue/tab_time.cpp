// Tab 时间转换: clocks, durations, time arithmetic and money.
#include "catalogue/node_table.h"
#include "catalogue/tab_builders.h"
#include "window/catalogue_context.h"

namespace {
// Time-conversion group. Its tags are '$' followed by the key's digits, and its row order is the
// order the leaves are shown in.
const NodeRow kTimeConversion[] = {
    {u"", u"q7", u"时间转换", 4, 4, u"$7"},
    {u"q7", u"q77", u"认识钟表和时间", 1, 2, u"$77"},
    {u"q7", u"q791", u"看表读时间（上午）", 1, 2, u"$791"},
    {u"q7", u"q792", u"看表读时间（下午）", 1, 2, u"$792"},
    {u"q7", u"q71", u"时转分（简单）", 1, 2, u"$71"},
    {u"q7", u"q72", u"时转分（较难）", 1, 2, u"$72"},
    {u"q7", u"q73", u"时转秒（简单）", 1, 2, u"$73"},
    {u"q7", u"q74", u"时转秒（较难）", 1, 2, u"$74"},
    {u"q7", u"q75", u"分转时（简单）", 1, 2, u"$75"},
    {u"q7", u"q76", u"分转时（较难）", 1, 2, u"$76"},
    {u"q7", u"q751", u"秒转分（简单）", 1, 2, u"$751"},
    {u"q7", u"q761", u"秒转分（较难）", 1, 2, u"$761"},
    {u"q7", u"q78", u"各个年级的时间难题", 1, 2, u"$78"},
};

const NodeRow kTimeIntervals[] = {
    {u"", u"q77977", u"求时间间隔", 4, 4, u"$77977"},
    {u"q77977", u"q7797701", u"简单", 1, 2, u"$7797701"},
    {u"q77977", u"q7797702", u"中等", 1, 2, u"$7797702"},
    {u"q77977", u"q7797703", u"较难", 1, 2, u"$7797703"},
};

const NodeRow kTimeArithmetic[] = {
    {u"", u"q72347", u"时间的计算", 4, 4, u"$72347"},
    {u"q72347", u"q7234701", u"加法", 1, 2, u"$7234701"},
    {u"q72347", u"q7234702", u"减法", 1, 2, u"$7234702"},
    {u"q72347", u"q7234703", u"乘法", 1, 2, u"$7234703"},
    {u"q72347", u"q7234704", u"除法1", 1, 2, u"$7234704"},
    {u"q72347", u"q7234705", u"除法2", 1, 2, u"$7234705"},
};

const NodeRow kMoney[] = {
    {u"", u"q78997", u"人民币的计算", 4, 4, u"$78997"},
    {u"q78997", u"q7899701", u"元转角", 1, 2, u"$7899701"},
    {u"q78997", u"q7899702", u"角转元", 1, 2, u"$7899702"},
    {u"q78997", u"q7899703", u"加法", 1, 2, u"$7899703"},
    {u"q78997", u"q7899704", u"减法", 1, 2, u"$7899704"},
    {u"q78997", u"q7899705", u"乘法", 1, 2, u"$7899705"},
    {u"q78997", u"q7899706", u"除法1", 1, 2, u"$7899706"},
    {u"q78997", u"q7899707", u"除法2", 1, 2, u"$7899707"},
};
} // namespace

// Adds the four groups as roots in this order and opens each one just after its rows are added.
// Moving an AddRows call reorders the roots. Expanding a key before its rows exist would find
// nothing to open.
void BuildTimeTab(const CatalogueContext& f)
{
    TreeView& t = f.tree;
    AddRows(t, kTimeConversion);
    // Opens q7 now that its rows exist.
    ExpandKeys(t, {u"q7"});
    AddRows(t, kTimeIntervals);
    ExpandKeys(t, {u"q77977"});
    AddRows(t, kTimeArithmetic);
    ExpandKeys(t, {u"q72347"});
    // Money comes last, so it is the bottom root of the tab.
    AddRows(t, kMoney);
    ExpandKeys(t, {u"q78997"});
}
