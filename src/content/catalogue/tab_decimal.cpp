/*
 * Builds the decimal tab from the same leaf tables as 加减乘除. Each is paired with a root row that
 * keeps the key and tag but has a decimal caption. Each group is added and expanded in turn, then
 * q1 is selected.
 */
#include "catalogue/four_operation_leaves.h"
#include "catalogue/tab_builders.h"
#include "window/catalogue_context.h"

// The four-operation groups of 加减乘除 under decimal captions, without the level game.
void BuildDecimalTab(const CatalogueContext& f)
{
    // Holds the root row by value plus a pointer and a count for the leaves; std::size supplies
    // each count.
    struct Group {
        NodeRow root;
        const NodeRow* leaves;
        size_t count;
    };
    const Group groups[] = {
        {{u"", u"q1", u"小数加法", 4, 4, u"+0"}, kAdditionLeaves, std::size(kAdditionLeaves)},
        {{u"", u"q2", u"小数减法", 4, 4, u"-0"}, kSubtractionLeaves, std::size(kSubtractionLeaves)},
        {{u"", u"q3", u"小数乘法", 4, 4, u"×0"}, kMultiplicationLeaves, std::size(kMultiplicationLeaves)},
        {{u"", u"q4", u"小数除法", 4, 4, u"÷0"}, kDivisionLeaves, std::size(kDivisionLeaves)},
    };
    TreeView& t = f.tree;
    for (const Group& g : groups) {
        // A count of 1 adds just the root.
        AddRows(t, &g.root, 1);
        AddRows(t, g.leaves, g.count);
        t.setExpanded(t.item(QString::fromUtf16(g.root.key)), true);
    }
    // Selection runs after all four groups exist.
    t.select(t.item(QStringLiteral("q1")));
}
