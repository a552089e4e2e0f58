#pragma once
// Model of the catalogue tree: nodes with key, text, images and tag.
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>
#include <QHash>
#include <vector>

struct TreeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct TreeNode {
    QString key;
    QString text;
    QString tag;
    int image = 0;
    int selectedImage = 0;
    bool expanded = false;
    TreeNode* parent = nullptr;
    std::vector<TreeNode*> children;
};

class TreeView {
public:
    // Adds a root (relative empty) or the last child of relative. A key already in
    // the tree or a missing parent throws TreeError and adds nothing.
    TreeNode& add(const QString& relative, const QString& key, const QString& text, int image, int selectedImage);
    void clear();
    int count() const { return static_cast<int>(order_.size()); }
    // By key (null when absent) or by 1-based index in collection (insertion) order.
    TreeNode* item(const QString& key) const;
    TreeNode* item(int index) const;
    const std::vector<std::unique_ptr<TreeNode>>& nodes() const { return order_; }
    // Nodes in display order: each root, then its subtree.
    std::vector<const TreeNode*> displayOrder() const;

    TreeNode* selectedItem() const { return selected_; }
    void select(TreeNode* node);
    void setExpanded(TreeNode* node, bool expanded);

    // Views observe changes (structure, selection, expansion).
    std::function<void()> onChanged;

private:
    void changed() { if (onChanged) onChanged(); }
    std::vector<std::unique_ptr<TreeNode>> order_;
    QHash<QString, TreeNode*> byKey_;
    TreeNode* selected_ = nullptr;
};
