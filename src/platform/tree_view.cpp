/*
 * Owns every catalogue node in one vector kept in insertion order, with a hash from key to node
 * for lookup and raw parent and child pointers for the tree's shape. Every change ends in changed,
 * so a view set on onChanged repaints.
 */
#include "platform/tree_view.h"

TreeNode& TreeView::add(const QString& relative, const QString& key, const QString& text, int image, int selectedImage)
{
    // Both checks run before anything is built, so a throw leaves the tree untouched.
    if (byKey_.contains(key)) throw TreeError("key is not unique: " + key.toStdString());
    TreeNode* parent = nullptr;
    if (!relative.isEmpty()) {
        parent = item(relative);
        if (!parent) throw TreeError("no node with key " + relative.toStdString());
    }
    auto node = std::make_unique<TreeNode>();
    node->key = key;
    node->text = text;
    node->image = image;
    node->selectedImage = selectedImage;
    node->parent = parent;
    TreeNode* raw = node.get();
    if (parent) parent->children.push_back(raw);
    byKey_.insert(key, raw);
    // Only order_ owns the node; the hash and the parent's children merely point at it, so raw
    // stays valid until clear.
    order_.push_back(std::move(node));
    changed();
    return *raw;
}

void TreeView::clear()
{
    // Reset first, since selected_ points into nodes that clearing order_ destroys.
    selected_ = nullptr;
    byKey_.clear();
    order_.clear();
    changed();
}

TreeNode* TreeView::item(const QString& key) const
{
    return byKey_.value(key, nullptr);
}

TreeNode* TreeView::item(int index) const
{
    if (index < 1 || index > count()) return nullptr;
    // Index 1 is order_[0]; zero, negatives and anything past count() give null.
    return order_[static_cast<size_t>(index - 1)].get();
}

std::vector<const TreeNode*> TreeView::displayOrder() const
{
    std::vector<const TreeNode*> out;
    out.reserve(order_.size());
    std::function<void(const TreeNode*)> walk = [&](const TreeNode* n) {
        out.push_back(n);
        for (const TreeNode* c : n->children) walk(c);
    };
    for (const auto& n : order_) {
        // Only roots start a walk and children are reached through their parent, so each node
        // appears once.
        if (!n->parent) walk(n.get());
    }
    return out;
}

void TreeView::select(TreeNode* node)
{
    selected_ = node;
    changed();
}

void TreeView::setExpanded(TreeNode* node, bool expanded)
{
    if (!node) return;
    node->expanded = expanded;
    changed();
}
