// Tab 四则运算: several operations in one problem, and linear equations.
#include "catalogue/node_table.h"
#include "catalogue/tab_builders.h"
#include "window/catalogue_context.h"

namespace {
// Within each family the level 容易 has a code from 9021 up; the codes are not in leaf order.
const NodeRow kMixedOperations[] = {
    {u"", u"q900", u"四则运算", 4, 4, u"{900"},
    {u"q900", u"q9021", u"连加容易", 1, 2, u"{9021"},
    {u"q900", u"q9010", u"连加简单", 1, 2, u"{9010"},
    {u"q900", u"q9011", u"连加中等", 1, 2, u"{9011"},
    {u"q900", u"q9012", u"连加较难", 1, 2, u"{9012"},
    {u"q900", u"q9022", u"连减容易", 1, 2, u"{9022"},
    {u"q900", u"q9013", u"连减简单", 1, 2, u"{9013"},
    {u"q900", u"q9014", u"连减中等", 1, 2, u"{9014"},
    {u"q900", u"q9015", u"连减较难", 1, 2, u"{9015"},
    {u"q900", u"q9023", u"连加连减容易", 1, 2, u"{9023"},
    {u"q900", u"q9016", u"连加连减简单", 1, 2, u"{9016"},
    {u"q900", u"q9017", u"连加连减中等", 1, 2, u"{9017"},
    {u"q900", u"q9018", u"连加连减较难", 1, 2, u"{9018"},
    {u"q900", u"q9024", u"加减乘容易", 1, 2, u"{9024"},
    {u"q900", u"q9002", u"加减乘简单", 1, 2, u"{9002"},
    {u"q900", u"q9003", u"加减乘中等", 1, 2, u"{9003"},
    {u"q900", u"q9004", u"加减乘较难", 1, 2, u"{9004"},
    {u"q900", u"q9025", u"加减乘除容易", 1, 2, u"{9025"},
    {u"q900", u"q9005", u"加减乘除简单", 1, 2, u"{9005"},
    {u"q900", u"q9006", u"加减乘除中等", 1, 2, u"{9006"},
    {u"q900", u"q9007", u"加减乘除较难", 1, 2, u"{9007"},
    {u"q900", u"q9026", u"结果小数的加减乘除容易", 1, 2, u"{9026"},
    {u"q900", u"q9008", u"结果小数的加减乘除简单", 1, 2, u"{9008"},
    {u"q900", u"q9009", u"结果小数的加减乘除中等", 1, 2, u"{9009"},
    {u"q900", u"q9001", u"结果小数的加减乘除较难", 1, 2, u"{9001"},
    {u"q900", u"q9019", u"分数和小数四则运算例题", 1, 2, u"{9019"},
    {u"q900", u"q9020", u"分数和小数四则运算试卷", 1, 2, u"{9020"},
};

// Keys q79681 to q79684 alternate between types 1 and 2: 1 and 3 belong to type 1, 2 and 4 to type
// 2. Types 3 and 4 take 5 to 8 in order. Each tag is "$" plus the key digits.
const NodeRow kEquations[] = {
    {u"", u"q7968", u"一元一次方程", 4, 4, u"$7968"},
    {u"q7968", u"q79681", u"类型1简单", 1, 2, u"$79681"},
    {u"q7968", u"q79683", u"类型1较难", 1, 2, u"$79683"},
    {u"q7968", u"q79682", u"类型2简单", 1, 2, u"$79682"},
    {u"q7968", u"q79684", u"类型2较难", 1, 2, u"$79684"},
    {u"q7968", u"q79685", u"类型3简单", 1, 2, u"$79685"},
    {u"q7968", u"q79686", u"类型3较难", 1, 2, u"$79686"},
    {u"q7968", u"q79687", u"类型4简单", 1, 2, u"$79687"},
    {u"q7968", u"q79688", u"类型4较难", 1, 2, u"$79688"},
};
} // namespace

// Two roots are built: q900 with 26 leaves, which use every code from q9001 to q9026 exactly once,
// and q7968 with eight leaves. Any new mixed-operation leaf must take a key outside that range.
void BuildArithmeticTab(const CatalogueContext& f)
{
    TreeView& t = f.tree;
    // Each table is added and its root expanded before the next table starts, so the
    // mixed-operations branch appears first and both branches open.
    AddRows(t, kMixedOperations);
    ExpandKeys(t, {u"q900"});
    AddRows(t, kEquations);
    // Expanding q7968 works only because kEquations was added on the line before, since ExpandKeys
    // looks the node up by key.
    ExpandKeys(t, {u"q7968"});
}
