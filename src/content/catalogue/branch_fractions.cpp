// AddFractionBranches: the fraction kinds of the tab 分数和比例.
#include "catalogue/branch_builders.h"
#include "catalogue/node_table.h"
#include "window/catalogue_context.h"

namespace {
// Eight runs of three levels: +, - with numerators 1; +, - with any numerators;
// ×, ÷ with numerators 1; ×, ÷ with any numerators.
const NodeRow kFractions[] = {
    {u"", u"q500", u"分数", 4, 4, u"{500"},
    {u"q500", u"q5002", u"简单分子为1分数加法", 1, 2, u"{5002"},
    {u"q500", u"q5003", u"中等分子为1分数加法", 1, 2, u"{5003"},
    {u"q500", u"q5004", u"较难分子为1分数加法", 1, 2, u"{5004"},
    {u"q500", u"q5005", u"简单分子为1分数减法", 1, 2, u"{5005"},
    {u"q500", u"q5006", u"中等分子为1分数减法", 1, 2, u"{5006"},
    {u"q500", u"q5007", u"较难分子为1分数减法", 1, 2, u"{5007"},
    {u"q500", u"q5008", u"简单分子任意分数加法", 1, 2, u"{5008"},
    {u"q500", u"q5009", u"中等分子任意分数加法", 1, 2, u"{5009"},
    {u"q500", u"q5010", u"较难分子任意分数加法", 1, 2, u"{5010"},
    {u"q500", u"q5011", u"简单分子任意分数减法", 1, 2, u"{5011"},
    {u"q500", u"q5012", u"中等分子任意分数减法", 1, 2, u"{5012"},
    {u"q500", u"q5013", u"较难分子任意分数减法", 1, 2, u"{5013"},
    {u"q500", u"q5014", u"简单分子为1分数乘法", 1, 2, u"{5014"},
    {u"q500", u"q5015", u"中等分子为1分数乘法", 1, 2, u"{5015"},
    {u"q500", u"q5016", u"较难分子为1分数乘法", 1, 2, u"{5016"},
    {u"q500", u"q5017", u"简单分子为1分数除法", 1, 2, u"{5017"},
    {u"q500", u"q5018", u"中等分子为1分数除法", 1, 2, u"{5018"},
    {u"q500", u"q5019", u"较难分子为1分数除法", 1, 2, u"{5019"},
    {u"q500", u"q5020", u"简单分子任意分数乘法", 1, 2, u"{5020"},
    {u"q500", u"q5021", u"中等分子任意分数乘法", 1, 2, u"{5021"},
    {u"q500", u"q5022", u"较难分子任意分数乘法", 1, 2, u"{5022"},
    {u"q500", u"q5023", u"简单分子任意分数除法", 1, 2, u"{5023"},
    {u"q500", u"q5024", u"中等分子任意分数除法", 1, 2, u"{5024"},
    {u"q500", u"q5025", u"较难分子任意分数除法", 1, 2, u"{5025"},
    {u"q500", u"q5026", u"繁分数例题", 1, 2, u"{5026"},
    {u"q500", u"q5027", u"繁分数试卷", 1, 2, u"{5027"},
};
} // namespace

void AddFractionBranches(const CatalogueContext& f)
{
    AddRows(f.tree, kFractions);
    ExpandKeys(f.tree, {u"q500"});
}
