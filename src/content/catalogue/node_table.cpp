/*
 * Turns NodeRow tables into tree nodes, converting each UTF-16 field to QString. ExpandKeys looks
 * nodes up by key, so it runs after their rows are added.
 */
#include "catalogue/node_table.h"

#include "platform/tree_view.h"

void AddRows(TreeView& tree, const NodeRow* rows, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const NodeRow& r = rows[i];
        TreeNode& n = tree.add(QString::fromUtf16(r.parent), QString::fromUtf16(r.key), QString::fromUtf16(r.text),
                               r.image, r.selectedImage);
        n.tag = QString::fromUtf16(r.tag);
    }
}

void ExpandKeys(TreeView& tree, std::initializer_list<const char16_t*> keys)
{
    for (const char16_t* k : keys) tree.setExpanded(tree.item(QString::fromUtf16(k)), true);
}
