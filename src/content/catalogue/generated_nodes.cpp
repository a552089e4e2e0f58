/*
 * Builds numbered tree nodes. NodeNumberSuffix zero-pads a counter, and AddCountedList adds that
 * suffix to both a key stem and a tag stem for each entry.
 */
#include "catalogue/generated_nodes.h"

#include "base/number_helpers.h"
#include "platform/tree_view.h"

QString NodeNumberSuffix(long long n, int width)
{
    // For example, NodeNumberSuffix(7, 3) gives "007".
    return numbers::ZeroPad(n, width);
}

TreeNode* AddNodeIfFree(TreeView& tree, const QString& parent, const QString& key, const QString& text, int image,
                        int selectedImage, const QString& tag)
{
    // A taken key, or a non-empty parent that is not in the tree, returns nullptr and adds
    // nothing; an empty parent adds a root.
    if (tree.item(key) || (!parent.isEmpty() && !tree.item(parent))) return nullptr;
    TreeNode& n = tree.add(parent, key, text, image, selectedImage);
    n.tag = tag;
    return &n;
}

void AddCountedList(TreeView& tree, const QString& parent, const QString& keyStem, const QString& tagStem, int count,
                    int width)
{
    // A count of zero or less adds nothing. With stem "q66788", width 3 and i = 5, the key is
    // "q66788005".
    for (int i = 1; i <= count; ++i) {
        const QString s = NodeNumberSuffix(i, width);
        TreeNode& n = tree.add(parent, keyStem + s, QStringLiteral("第%1题").arg(i), 1, 2);
        n.tag = tagStem + s;
    }
}
