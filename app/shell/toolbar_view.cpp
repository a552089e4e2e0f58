#include "app/shell/toolbar_view.h"

#include "shell/main_window_state.h"
#include "app/web/handler_queue.h"

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>

ToolbarView::ToolbarView(MainWindowState& state, HandlerQueue& handlers, QWidget* parent)
    : QToolBar(parent), state_(state)
{
    setObjectName(QStringLiteral("toolbar"));
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(32, 32));
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    for (const ToolbarButton& b : state_.toolbar.buttons) {
        // A button with neither caption nor picture is the gap between clusters.
        if (b.caption.isEmpty() && b.icon.isEmpty()) {
            addSeparator();
            continue;
        }
        const QString file = state_.folder.resolve(QStringLiteral("icons/toolbar/") + b.icon);
        QAction* a = addAction(b.icon.isEmpty() || !QFileInfo::exists(file) ? QIcon() : QIcon(file), b.caption);
        a->setToolTip(b.tooltip);
        if (b.checkGroup) {
            a->setCheckable(true);
            group->addAction(a);
        }
        const QString key = b.key;
        connect(a, &QAction::triggered, this, [this, &handlers, key] {
            handlers.postAction([this, key] { state_.onToolbarButton(key); });
            // The model decides what stays pressed.
            sync();
        });
        actions_.insert(key, a);
    }
    state_.toolbar.onChanged = [this] { sync(); };
    sync();
}

ToolbarView::~ToolbarView()
{
    state_.toolbar.onChanged = nullptr;
}

void ToolbarView::sync()
{
    for (const ToolbarButton& b : state_.toolbar.buttons)
        if (QAction* a = actions_.value(b.key); a && a->isCheckable()) a->setChecked(b.pressed);
}
