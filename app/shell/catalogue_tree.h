#pragma once
// The catalogue tree's view: mirrors the TreeView model and forwards node clicks.
#include <QHash>
#include <QString>
#include <QTreeWidget>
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

private:
    void scheduleSync();
    void sync();
    void rebuild(const std::vector<const TreeNode*>& order);
    QIcon icon(int image) const;

    MainWindowState& state_;
    HandlerQueue& handlers_;
    bool syncPending_ = false;
    bool syncing_ = false;
    // Node and parent of every item as last built; a different list means a rebuild.
    std::vector<std::pair<const TreeNode*, const TreeNode*>> shape_;
    std::vector<QTreeWidgetItem*> items_;
    mutable QHash<int, QIcon> icons_;
};
