// Tab 约数和倍数: greatest common divisor, least common multiple, prime factors, interest.
#include "catalogue/node_table.h"
#include "catalogue/tab_builders.h"
#include "window/catalogue_context.h"

namespace {
// The GCD root q700 has six leaves, q7001 to q7006. Each tag is "{" plus the key digits.
const NodeRow kGcd[] = {
    {u"", u"q700", u"求最大公约数", 4, 4, u"{700"},
    {u"q700", u"q7001", u"基本概念", 1, 2, u"{7001"},
    {u"q700", u"q7002", u"简单", 1, 2, u"{7002"},
    {u"q700", u"q7003", u"中等", 1, 2, u"{7003"},
    {u"q700", u"q7004", u"较难", 1, 2, u"{7004"},
    {u"q700", u"q7005", u"截铜丝", 1, 2, u"{7005"},
    {u"q700", u"q7006", u"分场地", 1, 2, u"{7006"},
};

// The LCM table has the same layout under q800, with five leaves.
const NodeRow kLcm[] = {
    {u"", u"q800", u"求最小公倍数", 4, 4, u"{800"},
    {u"q800", u"q8001", u"基本概念", 1, 2, u"{8001"},
    {u"q800", u"q8002", u"简单", 1, 2, u"{8002"},
    {u"q800", u"q8003", u"中等", 1, 2, u"{8003"},
    {u"q800", u"q8004", u"较难", 1, 2, u"{8004"},
    {u"q800", u"q8005", u"应用题", 1, 2, u"{8005"}, // worked examples are added when clicked
};

// The prime-factor root and its leaves share the stem q88887, with 00 for the root and 01 to 05
// for the leaves.
const NodeRow kPrimeFactors[] = {
    {u"", u"q8888700", u"分解质因数", 4, 4, u"{8888700"},
    {u"q8888700", u"q8888701", u"基本概念", 1, 2, u"{8888701"},
    {u"q8888700", u"q8888702", u"简单", 1, 2, u"{8888702"},
    {u"q8888700", u"q8888703", u"中等", 1, 2, u"{8888703"},
    {u"q8888700", u"q8888704", u"较难", 1, 2, u"{8888704"},
    {u"q8888700", u"q8888705", u"应用题", 1, 2, u"{8888705"}, // worked examples are added when clicked
};

// q7537508 is shown first even though its suffix is the highest. The other leaves run from 01 to
// 07 in order.
const NodeRow kInterest[] = {
    {u"", u"q75375", u"求利息", 4, 4, u"{75375"},
    {u"q75375", u"q7537508", u"最新银行利率表", 1, 2, u"{7537508"},
    {u"q75375", u"q7537501", u"活期利息计算", 1, 2, u"{7537501"},
    {u"q75375", u"q7537502", u"三月整存利息", 1, 2, u"{7537502"},
    {u"q75375", u"q7537503", u"六月整存利息", 1, 2, u"{7537503"},
    {u"q75375", u"q7537504", u"一年整存利息", 1, 2, u"{7537504"},
    {u"q75375", u"q7537505", u"二年整存利息", 1, 2, u"{7537505"},
    {u"q75375", u"q7537506", u"三年整存利息", 1, 2, u"{7537506"},
    {u"q75375", u"q7537507", u"五年整存利息", 1, 2, u"{7537507"},
};
} // namespace

// Four branches are added in this order: GCD, LCM, prime factors, interest. Each root is expanded
// right after its rows, because ExpandKeys looks the node up by key.
void BuildDivisorTab(const CatalogueContext& f)
{
    TreeView& t = f.tree;
    // Rows must precede the expand call that follows them.
    AddRows(t, kGcd);
    ExpandKeys(t, {u"q700"});
    AddRows(t, kLcm);
    ExpandKeys(t, {u"q800"});
    AddRows(t, kPrimeFactors);
    ExpandKeys(t, {u"q8888700"});
    AddRows(t, kInterest);
    ExpandKeys(t, {u"q75375"});
}
