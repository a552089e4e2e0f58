#include "platform/tree_view.h"

TreeNode& TreeView::Add(const QString& relative, const QString& key, const QString& text, int image, int selectedImage)
{
    if (byKey_.contains(key)) throw TreeError("key is not unique: " + key.toStdString());
    TreeNode* parent = nullptr;
    if (!relative.isEmpty()) {
        parent = Item(relative);
        if (!parent) throw TreeError("no node with key " + relative.toStdString());
    }
    auto node = std::make_unique<TreeNode>();
    node->Key = key;
    node->Text = text;
    node->Image = image;
    node->SelectedImage = selectedImage;
    node->Parent = parent;
    TreeNode* raw = node.get();
    if (parent) parent->Children.push_back(raw);
    byKey_.insert(key, raw);
    order_.push_back(std::move(node));
    changed();
    return *raw;
}

void TreeView::Clear()
{
    selected_ = nullptr;
    byKey_.clear();
    order_.clear();
    changed();
}

TreeNode* TreeView::Item(const QString& key) const
{
    return byKey_.value(key, nullptr);
}

TreeNode* TreeView::Item(int index) const
{
    if (index < 1 || index > Count()) return nullptr;
    return order_[static_cast<size_t>(index - 1)].get();
}

std::vector<const TreeNode*> TreeView::displayOrder() const
{
    std::vector<const TreeNode*> out;
    out.reserve(order_.size());
    std::function<void(const TreeNode*)> walk = [&](const TreeNode* n) {
        out.push_back(n);
        for (const TreeNode* c : n->Children) walk(c);
    };
    for (const auto& n : order_) {
        if (!n->Parent) walk(n.get());
    }
    return out;
}

void TreeView::Select(TreeNode* node)
{
    selected_ = node;
    changed();
}

void TreeView::SetExpanded(TreeNode* node, bool expanded)
{
    if (!node) return;
    node->Expanded = expanded;
    changed();
}
