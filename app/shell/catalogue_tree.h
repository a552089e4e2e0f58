#pragma once
// The catalogue tree's view: mirrors the TreeView model and forwards node clicks.
#include <QHash>
#include <QString>
#include <QTreeWidget>
#include <functional>
#include <utility>
#include <vector>

class MainWindowState;
class HandlerQueue;
struct TreeNode;

class CatalogueTree : public QTreeWidget {
public:
    CatalogueTree(MainWindowState& state, HandlerQueue& handlers, QWidget* parent);
    ~CatalogueTree() override;
    bool syncPending() const { return syncPending_; }
    // An item was opened, by a click or a key.
    std::function<void()> onOpened;

private:
    void scheduleSync();
    void sync();
    void rebuild(const std::vector<const TreeNode*>& order);
    QIcon icon(int image) const;
    int labelWidth(QTreeWidgetItem* item) const;
    void fitColumn();
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;
    void open(QTreeWidgetItem* item);

    MainWindowState& state_;
    HandlerQueue& handlers_;
    bool syncPending_ = false;
    bool syncing_ = false;
    // Node and parent of every item as last built; a different list means a rebuild.
    std::vector<std::pair<const TreeNode*, const TreeNode*>> shape_;
    std::vector<QTreeWidgetItem*> items_;
    // What sync last gave each item (by position in items_), so that a click touches only
    // the items whose state changed and measures only labels that changed.
    struct Shown {
        int parent = -1; // position of the parent item, -1 for a root
        int image = -1;  // icon image number
        int width = -1;  // the label's width with its icon, -1 until measured
    };
    std::vector<Shown> shown_;
    int columnWidth_ = -1;
    mutable QHash<int, QIcon> icons_;
};
