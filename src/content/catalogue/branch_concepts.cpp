// AddConceptBranches: glossary areas, formula pictures, true/false papers and English word lists.
#include "catalogue/branch_builders.h"
#include "catalogue/node_table.h"
#include "window/catalogue_context.h"

namespace {
// q6013 holds the formula pictures yet keeps the leaf images and stays closed.
const NodeRow kBasics[] = {
    {u"", u"q600", u"基础知识", 4, 4, u"{600"},
    {u"q600", u"q6002", u"整数", 1, 2, u"{6002"},
    {u"q600", u"q6003", u"小数", 1, 2, u"{6003"},
    {u"q600", u"q6004", u"分数", 1, 2, u"{6004"},
    {u"q600", u"q6005", u"比例", 1, 2, u"{6005"},
    {u"q600", u"q6006", u"几何", 1, 2, u"{6006"},
    {u"q600", u"q6009", u"几何图形", 1, 2, u"{6009"},
    {u"q600", u"q6013", u"小学数学公式大全", 1, 2, u"{6013"},
    {u"q6013", u"q601301", u"小学数学公式1", 1, 2, u"{601301"},
    {u"q6013", u"q601302", u"小学数学公式2", 1, 2, u"{601302"},
    {u"q6013", u"q601303", u"小学数学公式3", 1, 2, u"{601303"},
    {u"q6013", u"q601304", u"小学数学公式4", 1, 2, u"{601304"},
    {u"q6013", u"q601305", u"小学数学公式5", 1, 2, u"{601305"},
};

// The page opened is named by the number in the text: keep the shape "第n份".
const NodeRow kTrueFalse[] = {
    {u"", u"q66878", u"判断题", 4, 4, u"#66878"},
    {u"q66878", u"q668781", u"第1份", 1, 2, u"#668781"},
    {u"q66878", u"q668782", u"第2份", 1, 2, u"#668782"},
    {u"q66878", u"q668783", u"第3份", 1, 2, u"#668783"},
    {u"q66878", u"q668784", u"第4份", 1, 2, u"#668784"},
    {u"q66878", u"q668785", u"第5份", 1, 2, u"#668785"},
};

// By grade and term, not by key.
const NodeRow kEnglish[] = {
    {u"", u"q6016", u"小学英语", 4, 4, u"{6016"},
    {u"q6016", u"q6008", u"小学英语牛津版一年级第一学期单词", 1, 2, u"{6008"},
    {u"q6016", u"q6010", u"小学英语牛津版一年级第二学期单词", 1, 2, u"{6010"},
    {u"q6016", u"q6014", u"小学英语牛津版二年级第一学期单词", 1, 2, u"{6014"},
    {u"q6016", u"q6015", u"小学英语牛津版二年级第二学期单词", 1, 2, u"{6015"},
    {u"q6016", u"q6011", u"小学英语PEP版三年级第一学期单词", 1, 2, u"{6011"},
    {u"q6016", u"q6012", u"小学英语PEP版三年级第二学期单词", 1, 2, u"{6012"},
    {u"q6016", u"q6017", u"小学英语PEP版四年级第一学期单词", 1, 2, u"{6017"},
    {u"q6016", u"q6018", u"小学英语PEP版四年级第二学期单词", 1, 2, u"{6018"},
    {u"q6016", u"q6019", u"小学英语PEP版五年级第一学期单词", 1, 2, u"{6019"},
    {u"q6016", u"q6020", u"小学英语PEP版五年级第二学期单词", 1, 2, u"{6020"},
    {u"q6016", u"q6021", u"小学英语PEP版六年级第一学期单词", 1, 2, u"{6021"},
    {u"q6016", u"q6022", u"小学英语PEP版六年级第二学期单词", 1, 2, u"{6022"},
    {u"q6016", u"q6007", u"小学英语一年级第一学期句子", 1, 2, u"{6007"},
};
} // namespace

void AddConceptBranches(const CatalogueContext& f)
{
    TreeView& t = f.tree;
    AddRows(t, kBasics);
    ExpandKeys(t, {u"q600"});
    AddRows(t, kTrueFalse);
    ExpandKeys(t, {u"q66878"});
    AddRows(t, kEnglish);
    ExpandKeys(t, {u"q6016"});
}
