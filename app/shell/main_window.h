#pragma once
// The main window's view: toolbar, tab strip, catalogue tree, the three panes that
// share one place (two web views and the clock panel) and the status bar, all laid
// out by MainWindowState's resize handler; the boundary between the tree and the panes
// is a splitter the user may drag.
#include "app/shell/twips.h"
#include "app/web/handler_queue.h"

#include <QMainWindow>
#include <memory>

class AppPageLoader;
class CatalogueTree;
class KeysForPage;
class MainWindowState;
class PaneBridge;
class PaneNavigation;
class QSplitter;
class QFrame;
class QLabel;
class QTabBar;
class QWebEngineView;
class TimerBinding;
class ToolbarView;

class MainWindow : public QMainWindow {
public:
    struct Options {
        // Off for the driver, whose script ticks the timers itself.
        bool liveTimers = true;
    };
    explicit MainWindow(MainWindowState& state, Options options = Options{true});
    ~MainWindow() override;

    // Gives the window its design client size and centres it on the screen.
    void placeAtDesignSize();
    // Where the window was when it last closed; the first time, centred at the design
    // size or, with fitScreen, at a size made for the screen.
    void placeAsBefore(bool fitScreen);
    // The client area becomes widthTwips x heightTwips.
    void resizeTwips(int widthTwips, int heightTwips);
    TwipScale scale() const;

    // Nothing loading, unmirrored, unreplayed, unhandled or waiting to be drawn.
    bool idle() const;
    HandlerQueue& handlers() { return handlers_; }
    PaneBridge& mainPane() { return *mainBridge_; }
    // The second browser pane, created when first used: most sessions never show it.
    PaneBridge& secondPane();
    CatalogueTree* tree() const { return tree_; }
    // The pane the model has in front (a web view or the clock panel).
    QWidget* frontPane() const;

    PaneNavigation* mainNavigation() const { return mainNavigation_; }
    PaneNavigation* sideNavigation() const { return sideNavigation_; }
    QSplitter* splitter() const { return split_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void layoutControls();
    void raisePanes();
    void syncStatus();
    void placePanes();
    void savePlace();
    // Ctrl+Tab and Ctrl+Shift+Tab: the next or previous tab, as a click on it.
    void stepTab(int step);

    MainWindowState& state_;
    HandlerQueue handlers_;
    std::unique_ptr<AppPageLoader> loader_;
    ToolbarView* toolbar_ = nullptr;
    QTabBar* tabBar_ = nullptr;
    QFrame* tabFrame_ = nullptr;
    CatalogueTree* tree_ = nullptr;
    KeysForPage* keysForPage_ = nullptr;
    QWebEngineView* mainView_ = nullptr;
    QWebEngineView* sideView_ = nullptr;
    QWidget* clockPanel_ = nullptr;
    PaneBridge* mainBridge_ = nullptr;
    PaneBridge* sideBridge_ = nullptr;
    QLabel* statusPanel1_ = nullptr;
    QLabel* statusPanel2_ = nullptr;
    TimerBinding* timers_ = nullptr;
    // The tree and the panes' area, their boundary dragged by the user.
    QSplitter* split_ = nullptr;
    QWidget* paneArea_ = nullptr;
    bool splitPlaced_ = false;
    PaneNavigation* mainNavigation_ = nullptr;
    PaneNavigation* sideNavigation_ = nullptr;
    bool sideShownPending_ = false; // the second pane's visibility is settled on the next turn
};
