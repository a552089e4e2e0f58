#include "app/shell/catalogue_tree.h"

#include "common/main_window_state.h"
#include "app/web/handler_queue.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>

CatalogueTree::CatalogueTree(MainWindowState& state, HandlerQueue& handlers, QWidget* parent)
    : QTreeWidget(parent), state_(state), handlers_(handlers)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setIconSize(QSize(16, 16));
    // Labels are never edited.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A label wider than the tree is never cut off: the column takes the widest label
    // and the tree scrolls sideways; the whole text also shows as the item's tool tip.
    setTextElideMode(Qt::ElideNone);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        const QString key = item->data(0, Qt::UserRole).toString();
        handlers_.post([this, key] {
            TreeNode* node = state_.tree.Item(key);
            if (!node) return;
            state_.tree.Select(node);
            state_.onNodeClicked(node);
        });
    });
    auto expand = [this](QTreeWidgetItem* item, bool expanded) {
        if (syncing_) return;
        if (TreeNode* node = state_.tree.Item(item->data(0, Qt::UserRole).toString()))
            state_.tree.SetExpanded(node, expanded);
    };
    connect(this, &QTreeWidget::itemExpanded, this, [expand](QTreeWidgetItem* i) { expand(i, true); });
    connect(this, &QTreeWidget::itemCollapsed, this, [expand](QTreeWidgetItem* i) { expand(i, false); });

    state_.tree.onChanged = [this] { scheduleSync(); };
    sync();
}

CatalogueTree::~CatalogueTree()
{
    state_.tree.onChanged = nullptr;
}

void CatalogueTree::scheduleSync()
{
    // Deferred: the model may change inside a click on one of our own items.
    if (syncPending_) return;
    syncPending_ = true;
    QTimer::singleShot(0, this, [this] { sync(); });
}

QIcon CatalogueTree::icon(int image) const
{
    if (image < 1 || image > 4) return QIcon();
    auto it = icons_.find(image);
    if (it != icons_.end()) return *it;
    const QString file = state_.folder.resolve(QStringLiteral("icons/tree/%1.png").arg(image));
    const QIcon i = QFileInfo::exists(file) ? QIcon(file) : QIcon();
    icons_.insert(image, i);
    return i;
}

void CatalogueTree::rebuild(const std::vector<const TreeNode*>& order)
{
    clear();
    items_.clear();
    shape_.clear();
    QHash<const TreeNode*, QTreeWidgetItem*> byNode;
    for (const TreeNode* n : order) {
        QTreeWidgetItem* parentItem = n->Parent ? byNode.value(n->Parent) : nullptr;
        auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(this);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setData(0, Qt::UserRole, n->Key);
        byNode.insert(n, item);
        items_.push_back(item);
        shape_.emplace_back(n, n->Parent);
    }
}

void CatalogueTree::sync()
{
    syncPending_ = false;
    syncing_ = true;
    const std::vector<const TreeNode*> order = state_.tree.displayOrder();
    bool same = order.size() == shape_.size();
    for (size_t i = 0; same && i < order.size(); ++i)
        same = shape_[i].first == order[i] && shape_[i].second == order[i]->Parent;
    if (!same) rebuild(order);
    const TreeNode* selected = state_.tree.SelectedItem();
    QTreeWidgetItem* current = nullptr;
    for (size_t i = 0; i < order.size(); ++i) {
        const TreeNode* n = order[i];
        QTreeWidgetItem* item = items_[i];
        item->setText(0, n->Text);
        item->setToolTip(0, n->Text);
        item->setData(0, Qt::UserRole, n->Key);
        item->setIcon(0, icon(n == selected ? n->SelectedImage : n->Image));
        item->setExpanded(n->Expanded);
        if (n == selected) current = item;
    }
    if (current) {
        setCurrentItem(current);
    } else {
        clearSelection();
    }
    if (!same) {
        // A new list (another tab) starts at its first node.
        scrollToTop();
        horizontalScrollBar()->setValue(0);
    } else if (current) {
        scrollToItem(current);
    }
    syncing_ = false;
}
