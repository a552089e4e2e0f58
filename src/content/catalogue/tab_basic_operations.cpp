/*
 * Builds the 加减乘除 tab. Each operation's one-row root is added just before the shared leaf table
 * that follows it, and the level game comes last. The caller in the tab registry expands these
 * nodes and selects q1 afterwards.
 */
#include "catalogue/four_operation_leaves.h"
#include "catalogue/tabs.h"
#include "window/catalogue_context.h"

namespace {
// The roots' keys and tags are the same as those the decimal tab builds under its own captions.
const NodeRow kAdditionRoot[] = {{u"", u"q1", u"加法", 4, 4, u"+0"}};
const NodeRow kSubtractionRoot[] = {{u"", u"q2", u"减法", 4, 4, u"-0"}};
const NodeRow kMultiplicationRoot[] = {{u"", u"q3", u"乘法", 4, 4, u"×0"}};
const NodeRow kDivisionRoot[] = {{u"", u"q4", u"除法", 4, 4, u"÷0"}};
// The level game's leaves are numbered 02 to 05, and each tag repeats its key digits after "{".
const NodeRow kLevelGame[] = {
    {u"", u"q5111", u"算术过关游戏", 4, 4, u"{5111"},
    {u"q5111", u"q511102", u"加法", 1, 2, u"{511102"},
    {u"q5111", u"q511103", u"减法", 1, 2, u"{511103"},
    {u"q5111", u"q511104", u"乘法", 1, 2, u"{511104"},
    {u"q5111", u"q511105", u"除法", 1, 2, u"{511105"},
};
} // namespace

void BuildBasicOperationsTab(const CatalogueContext& f)
{
    TreeView& t = f.tree;
    AddRows(t, kAdditionRoot);
    AddRows(t, kAdditionLeaves);
    AddRows(t, kSubtractionRoot);
    AddRows(t, kSubtractionLeaves);
    AddRows(t, kMultiplicationRoot);
    AddRows(t, kMultiplicationLeaves);
    AddRows(t, kDivisionRoot);
    AddRows(t, kDivisionLeaves);
    AddRows(t, kLevelGame);
}
