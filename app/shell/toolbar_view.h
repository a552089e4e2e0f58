#pragma once
// The toolbar's view: one button per model button, the layout group exclusive.
#include <QHash>
#include <QToolBar>

class MainWindowState;
class HandlerQueue;
class QAction;

class ToolbarView : public QToolBar {
public:
    ToolbarView(MainWindowState& state, HandlerQueue& handlers, QWidget* parent);
    ~ToolbarView() override;

private:
    void sync();
    MainWindowState& state_;
    QHash<QString, QAction*> actions_;
};
