#include "app/shell/catalogue_tree.h"

#include "shell/main_window_state.h"
#include "app/web/handler_queue.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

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
    // Sized as the widest label that shows (as ResizeToContents would), but from widths
    // measured once per label instead of measuring every label on every change.
    header()->setSectionResizeMode(0, QHeaderView::Fixed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    connect(this, &QTreeWidget::itemClicked, this, &CatalogueTree::open);
    auto expand = [this](QTreeWidgetItem* item, bool expanded) {
        // Other labels show or hide, whoever opened the branch (a sync fits at its end).
        if (syncing_) return;
        fitColumn();
        if (TreeNode* node = state_.tree.item(item->data(0, Qt::UserRole).toString()))
            state_.tree.setExpanded(node, expanded);
    };
    connect(this, &QTreeWidget::itemExpanded, this, [expand](QTreeWidgetItem* i) { expand(i, true); });
    connect(this, &QTreeWidget::itemCollapsed, this, [expand](QTreeWidgetItem* i) { expand(i, false); });

    state_.tree.onChanged = [this] { scheduleSync(); };
    sync();
}

void CatalogueTree::open(QTreeWidgetItem* item)
{
    const QString key = item->data(0, Qt::UserRole).toString();
    if (onOpened) onOpened();
    handlers_.postAction([this, key] {
        TreeNode* node = state_.tree.item(key);
        if (!node) return;
        state_.tree.select(node);
        state_.onNodeClicked(node);
    });
}

void CatalogueTree::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && event->modifiers() == Qt::NoModifier) {
        // The keyboard opens the item it is on, as a click does.
        if (QTreeWidgetItem* item = currentItem()) open(item);
        return;
    }
    if ((key == Qt::Key_Left || key == Qt::Key_Right) && (event->modifiers() & Qt::AltModifier)) {
        // Alt+Left goes back in the pane, wherever the keyboard is: the window takes it.
        event->ignore();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

QItemSelectionModel::SelectionFlags CatalogueTree::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    // A click beside the items leaves the highlight on the page shown.
    if (!index.isValid()) return QItemSelectionModel::NoUpdate;
    return QTreeWidget::selectionCommand(index, event);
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
    shown_.clear();
    QHash<const TreeNode*, int> byNode;
    for (const TreeNode* n : order) {
        const int parent = n->parent ? byNode.value(n->parent, -1) : -1;
        auto* item = parent >= 0 ? new QTreeWidgetItem(items_[parent]) : new QTreeWidgetItem(this);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setData(0, Qt::UserRole, n->key);
        byNode.insert(n, static_cast<int>(items_.size()));
        items_.push_back(item);
        shape_.emplace_back(n, n->parent);
        shown_.push_back(Shown{parent});
    }
}

int CatalogueTree::labelWidth(QTreeWidgetItem* item) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QModelIndex index = indexFromItem(item, 0);
    return itemDelegateForIndex(index)->sizeHint(option, index).width();
}

void CatalogueTree::fitColumn()
{
    // The widest label among the items that show (all ancestors expanded), indented
    // by its depth, as the view's own size hint for the column counts it.
    std::vector<int> level(items_.size(), 0);
    std::vector<char> showing(items_.size(), 1);
    const int rootLevel = rootIsDecorated() ? 1 : 0;
    int widest = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        Shown& s = shown_[i];
        if (s.parent >= 0) {
            showing[i] = showing[s.parent] && items_[s.parent]->isExpanded();
            level[i] = level[s.parent] + 1;
        }
        if (!showing[i] || items_[i]->isHidden()) continue;
        if (s.width < 0) s.width = labelWidth(items_[i]);
        widest = std::max(widest, s.width + (level[i] + rootLevel) * indentation());
    }
    const int width = std::clamp(std::max(widest, header()->sectionSizeHint(0)), header()->minimumSectionSize(),
                                 header()->maximumSectionSize());
    if (width != columnWidth_) {
        columnWidth_ = width;
        header()->resizeSection(0, width);
    }
}

void CatalogueTree::changeEvent(QEvent* event)
{
    QTreeWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // Every label measures anew.
        for (Shown& s : shown_) s.width = -1;
        columnWidth_ = -1;
        if (!syncing_) fitColumn();
    }
}

void CatalogueTree::sync()
{
    syncPending_ = false;
    syncing_ = true;
    const std::vector<const TreeNode*> order = state_.tree.displayOrder();
    bool same = order.size() == shape_.size();
    for (size_t i = 0; same && i < order.size(); ++i)
        same = shape_[i].first == order[i] && shape_[i].second == order[i]->parent;
    if (!same) rebuild(order);
    const TreeNode* selected = state_.tree.selectedItem();
    QTreeWidgetItem* current = nullptr;
    for (size_t i = 0; i < order.size(); ++i) {
        const TreeNode* n = order[i];
        QTreeWidgetItem* item = items_[i];
        Shown& s = shown_[i];
        // Only what changed is set: every setter repaints and may re-lay out the view.
        if (item->text(0) != n->text) {
            item->setText(0, n->text);
            item->setToolTip(0, n->text);
            s.width = -1;
        }
        if (item->data(0, Qt::UserRole).toString() != n->key) item->setData(0, Qt::UserRole, n->key);
        const int image = n == selected ? n->selectedImage : n->image;
        if (s.image != image) {
            item->setIcon(0, icon(image));
            s.image = image;
            // Icons may differ in size: this label alone is measured again.
            s.width = -1;
        }
        if (item->isExpanded() != n->expanded) item->setExpanded(n->expanded);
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
    // Last: scrolling to the item may have opened its ancestors.
    fitColumn();
    syncing_ = false;
}
