// Tab 基础概念: AddConceptBranches, then reading and writing numbers.
#include "catalogue/branch_builders.h"
#include "catalogue/node_table.h"
#include "catalogue/tab_builders.h"
#include "window/catalogue_context.h"

namespace {
// Four levels, 01 to 04, under q96821; each tag is "$" plus the key digits.
const NodeRow kReadNumbers[] = {
    {u"", u"q96821", u"读数字", 4, 4, u"$96821"},
    {u"q96821", u"q9682101", u"容易", 1, 2, u"$9682101"},
    {u"q96821", u"q9682102", u"简单", 1, 2, u"$9682102"},
    {u"q96821", u"q9682103", u"中等", 1, 2, u"$9682103"},
    {u"q96821", u"q9682104", u"较难", 1, 2, u"$9682104"},
};

// This table has the same shape under q96822, so the two branches differ only in their middle
// digit.
const NodeRow kWriteNumbers[] = {
    {u"", u"q96822", u"写数字", 4, 4, u"$96822"},
    {u"q96822", u"q9682201", u"容易", 1, 2, u"$9682201"},
    {u"q96822", u"q9682202", u"简单", 1, 2, u"$9682202"},
    {u"q96822", u"q9682203", u"中等", 1, 2, u"$9682203"},
    {u"q96822", u"q9682204", u"较难", 1, 2, u"$9682204"},
};
} // namespace

void BuildConceptTab(const CatalogueContext& f)
{
    // AddConceptBranches runs first, so its nodes appear above reading and writing numbers.
    AddConceptBranches(f);
    TreeView& t = f.tree;
    AddRows(t, kReadNumbers);
    // Each root is expanded right after its own rows are added, because ExpandKeys needs the node
    // to exist.
    ExpandKeys(t, {u"q96821"});
    AddRows(t, kWriteNumbers);
    ExpandKeys(t, {u"q96822"});
}
