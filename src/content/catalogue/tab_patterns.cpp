// Tab 规律运算: number patterns, comparing, ordering, complements, averages, remainders, powers.
#include "catalogue/node_table.h"
#include "catalogue/tab_builders.h"
#include "window/catalogue_context.h"

namespace {
// Five levels, q91 to q95. Each tag is "*" plus the key digits.
const NodeRow kPatterns[] = {
    {u"", u"q9", u"规律运算", 4, 4, u"*9"},
    {u"q9", u"q91", u"最简单", 1, 2, u"*91"},
    {u"q9", u"q92", u"简单", 1, 2, u"*92"},
    {u"q9", u"q93", u"中等", 1, 2, u"*93"},
    {u"q9", u"q94", u"较难", 1, 2, u"*94"},
    {u"q9", u"q95", u"最难", 1, 2, u"*95"},
};

// Leaves are shown as 81, 83, 82, 84, so that each 多 and each 少 pair puts simple before harder.
const NodeRow kComparing[] = {
    {u"", u"q8", u"比较多少", 4, 4, u"&8"},
    {u"q8", u"q81", u"多多少（简单）", 1, 2, u"&81"},
    {u"q8", u"q83", u"多多少（较难）", 1, 2, u"&83"},
    {u"q8", u"q82", u"少多少（简单）", 1, 2, u"&82"},
    {u"q8", u"q84", u"少多少（较难）", 1, 2, u"&84"},
};

// Ordering, complements and averages each use a five-digit root with leaves 01 to 04 and "$" tags.
const NodeRow kOrdering[] = {
    {u"", u"q91253", u"数字排序", 4, 4, u"$91253"},
    {u"q91253", u"q9125301", u"电脑的排序算法", 1, 2, u"$9125301"},
    {u"q91253", u"q9125302", u"简单", 1, 2, u"$9125302"},
    {u"q91253", u"q9125303", u"中等", 1, 2, u"$9125303"},
    {u"q91253", u"q9125304", u"较难", 1, 2, u"$9125304"},
};

const NodeRow kComplements[] = {
    {u"", u"q77877", u"求补数", 4, 4, u"$77877"},
    {u"q77877", u"q7787701", u"概念", 1, 2, u"$7787701"},
    {u"q77877", u"q7787702", u"简单", 1, 2, u"$7787702"},
    {u"q77877", u"q7787703", u"中等", 1, 2, u"$7787703"},
    {u"q77877", u"q7787704", u"较难", 1, 2, u"$7787704"},
};

const NodeRow kAverages[] = {
    {u"", u"q77277", u"求平均数", 4, 4, u"$77277"},
    {u"q77277", u"q7727701", u"概念", 1, 2, u"$7727701"},
    {u"q77277", u"q7727702", u"简单", 1, 2, u"$7727702"},
    {u"q77277", u"q7727703", u"中等", 1, 2, u"$7727703"},
    {u"q77277", u"q7727704", u"较难", 1, 2, u"$7727704"},
};

// Remainders and powers use "{" tags and three leaves each, 01 to 03.
const NodeRow kRemainders[] = {
    {u"", u"q75975", u"求余数", 4, 4, u"{75975"},
    {u"q75975", u"q7597501", u"简单", 1, 2, u"{7597501"},
    {u"q75975", u"q7597502", u"中等", 1, 2, u"{7597502"},
    {u"q75975", u"q7597503", u"较难", 1, 2, u"{7597503"},
};

// This table has the same layout under q75989.
const NodeRow kPowers[] = {
    {u"", u"q75989", u"求平方和立方", 4, 4, u"{75989"},
    {u"q75989", u"q7598901", u"平方计算10以内", 1, 2, u"{7598901"},
    {u"q75989", u"q7598902", u"平方计算20以内", 1, 2, u"{7598902"},
    {u"q75989", u"q7598903", u"立方计算", 1, 2, u"{7598903"},
};
} // namespace

// Adds seven branches in this order, expanding each root right after its rows, because ExpandKeys
// looks the node up by key.
void BuildPatternTab(const CatalogueContext& f)
{
    TreeView& t = f.tree;
    // The pattern branch comes first, so q9 is at the top of the tab.
    AddRows(t, kPatterns);
    ExpandKeys(t, {u"q9"});
    AddRows(t, kComparing);
    ExpandKeys(t, {u"q8"});
    AddRows(t, kOrdering);
    ExpandKeys(t, {u"q91253"});
    AddRows(t, kComplements);
    ExpandKeys(t, {u"q77877"});
    AddRows(t, kAverages);
    ExpandKeys(t, {u"q77277"});
    AddRows(t, kRemainders);
    ExpandKeys(t, {u"q75975"});
    AddRows(t, kPowers);
    // The powers branch is last, so q75989 is the bottom root.
    ExpandKeys(t, {u"q75989"});
}
