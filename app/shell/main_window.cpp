#include "app/shell/main_window.h"

#include "shell/main_window_state.h"
#include "app/shell/catalogue_tree.h"
#include "app/shell/keys_for_page.h"
#include "app/shell/timer_binding.h"
#include "app/shell/toolbar_view.h"
#include "app/shell/window_place.h"
#include "app/web/app_page_loader.h"
#include "app/web/pane_bridge.h"
#include "app/web/pane_navigation.h"
#include "app/windows/window_views.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <utility>

namespace {
constexpr float kDesignWidth = 11085;
constexpr float kDesignHeight = 7770;
constexpr int kTabBorderPx = 2;
} // namespace

MainWindow::MainWindow(MainWindowState& state, Options options)
    : state_(state), loader_(std::make_unique<AppPageLoader>(state.folder))
{
    setWindowTitle(QStringLiteral("TavorinV50.0"));
    // The web engine is the slowest part to start: the first page starts loading before the
    // other controls are built, and the view takes its place among them below.
    mainView_ = new QWebEngineView;
    // A start page the view may not load itself is shown as the program shows it, later.
    mainBridge_ = new PaneBridge(state_, state_.mainPane, mainView_, handlers_, true,
                                 loader_->viewMayLoad(state_.startPage()) ? state_.startPage() : QString());

    toolbar_ = new ToolbarView(state_, handlers_, this);
    addToolBar(Qt::TopToolBarArea, toolbar_);

    statusPanel1_ = new QLabel(this);
    statusPanel2_ = new QLabel(this);
    statusPanel1_->setMinimumWidth(120);
    statusBar()->addWidget(statusPanel1_);
    statusBar()->addWidget(statusPanel2_, 1);
    statusBar()->setSizeGripEnabled(true);
    state_.statusBar.onChanged = [this] { syncStatus(); };
    syncStatus();

    auto* central = new QWidget(this);
    setCentralWidget(central);
    central->installEventFilter(this);

    // The strip's row of tabs above a framed area that holds the tree and the panes.
    tabFrame_ = new QFrame(central);
    tabFrame_->setFrameShape(QFrame::Box);
    tabFrame_->setLineWidth(1);
    tabFrame_->setFrameShadow(QFrame::Sunken);
    tabBar_ = new QTabBar(central);
    tabBar_->setObjectName(QStringLiteral("tabs"));
    tabBar_->setUsesScrollButtons(true);
    tabBar_->setDrawBase(false);
    tabBar_->setExpanding(false);
    for (const QString& caption : state_.tabs.captions()) tabBar_->addTab(caption);
    tabBar_->setCurrentIndex(state_.tabs.selectedIndex());
    connect(tabBar_, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index < 0) return;
        handlers_.postAction([this, index] {
            state_.tabs.select(index);
            state_.onTabClicked();
        });
    });
    for (const auto& [keys, step] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
                                     std::pair{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
                                     std::pair{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1}}) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, [this, step] { stepTab(step); });
    }
    state_.tabs.onChanged = [this] {
        const QSignalBlocker block(tabBar_);
        tabBar_->setCurrentIndex(state_.tabs.selectedIndex());
    };

    split_ = new QSplitter(Qt::Horizontal, central);
    split_->setObjectName(QStringLiteral("treeSplitter"));
    split_->setChildrenCollapsible(false);
    split_->setHandleWidth(4);
    tree_ = new CatalogueTree(state_, handlers_, split_);
    tree_->setObjectName(QStringLiteral("tree"));
    split_->addWidget(tree_);
    paneArea_ = new QWidget(split_);
    split_->addWidget(paneArea_);
    // A wider window widens the page, not the tree.
    split_->setStretchFactor(0, 0);
    split_->setStretchFactor(1, 1);
    paneArea_->installEventFilter(this);

    clockPanel_ = CreateClockPanelView(state_, paneArea_);
    if (clockPanel_) clockPanel_->setObjectName(QStringLiteral("clockPanel"));
    // Joins last: the end of the focus chain is where setting its page put it when it was made here.
    mainView_->setParent(paneArea_);
    mainView_->setObjectName(QStringLiteral("mainPane"));
    loader_->attach(state_.mainPane, mainBridge_);
    mainNavigation_ = new PaneNavigation(mainView_, true);
    connect(mainBridge_, &PaneBridge::wroteInPlace, mainNavigation_, &PaneNavigation::pageWrittenInPlace);
    mainNavigation_->canGoBackInProgram = [this] { return state_.canGoBackToRecordList(); };
    mainNavigation_->goBackInProgram = [this] { handlers_.postAction([this] { state_.goBackToRecordList(); }); };
    // Keys typed after a tree item opened wait for its page.
    keysForPage_ = new KeysForPage(tree_, [this] { return !handlers_.idle() || !loader_->idle(); });
    tree_->onOpened = [this] { keysForPage_->opened(); };
    connect(tree_, &QTreeWidget::itemDoubleClicked, keysForPage_, [this] { keysForPage_->doubleClicked(); });
    connect(mainBridge_, &PaneBridge::keyboardTaken, keysForPage_, [this] { keysForPage_->pageTook(mainView_); });
    loader_->attachLater(state_.sidePane, [this] { return &secondPane(); });
    state_.mainPane.setLoader(loader_.get());
    state_.sidePane.setLoader(loader_.get());
    state_.onZOrderChanged = [this] { raisePanes(); };
    raisePanes();
    // The second pane is made, behind the main one, once the first page is in: its first page
    // then finds its view built and its page process (the main pane's) running, instead of
    // waiting some 50 ms for them.
    connect(mainView_->page(), &QWebEnginePage::loadFinished, this, [this] {
        QTimer::singleShot(500, this, [this] { handlers_.post([this] { secondPane(); }); });
    }, Qt::SingleShotConnection);

    if (options.liveTimers) {
        timers_ = new TimerBinding(this);
        for (Timer* t : {&state_.stopwatch, &state_.memoryCountdown, &state_.startPageDelay, &state_.clockTicker, &state_.levelQuestionTimer, &state_.levelSecondsTimer})
            timers_->bind(*t);
    }
}

MainWindow::~MainWindow()
{
    savePlace();
    // The state outlives its view: leave it without dangling observers.
    state_.statusBar.onChanged = nullptr;
    state_.tabs.onChanged = nullptr;
    state_.onZOrderChanged = nullptr;
    state_.mainPane.setLoader(nullptr);
    state_.sidePane.setLoader(nullptr);
    delete timers_;
    timers_ = nullptr;
    delete tree_; // and the keys waiting in it
    tree_ = nullptr;
    keysForPage_ = nullptr;
    delete toolbar_;
    toolbar_ = nullptr;
}

TwipScale MainWindow::scale() const
{
    const QScreen* s = screen();
    return TwipScale::forDpi(s ? s->logicalDotsPerInchX() : 96.0);
}

void MainWindow::placeAtDesignSize()
{
    const TwipScale sc = scale();
    resize(sc.px(kDesignWidth), sc.px(kDesignHeight));
    if (const QScreen* s = screen()) {
        QRect r = frameGeometry();
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
}

void MainWindow::placeAsBefore(bool fitScreen)
{
    if (RestoreWindowPlace(*this, *state_.settings)) return;
    if (!fitScreen) {
        placeAtDesignSize();
        return;
    }
    const TwipScale sc = scale();
    resize(FirstWindowSize(screen(), QSize(sc.px(kDesignWidth), sc.px(kDesignHeight))));
    if (const QScreen* s = screen()) {
        QRect r = frameGeometry();
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    savePlace();
    QMainWindow::closeEvent(event);
}

void MainWindow::stepTab(int step)
{
    const int count = tabBar_->count();
    if (count == 0) return;
    const int index = ((tabBar_->currentIndex() + step) % count + count) % count;
    handlers_.postAction([this, index] {
        state_.tabs.select(index);
        state_.onTabClicked();
    });
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Alt+Left from anywhere but the page (which takes it itself) goes back in the pane in front.
    if (event->key() == Qt::Key_Left && event->modifiers() == Qt::AltModifier) {
        PaneNavigation* nav = frontPane() == sideView_ ? sideNavigation_ : frontPane() == mainView_ ? mainNavigation_ : nullptr;
        if (nav) nav->goBack();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::savePlace()
{
    // A window that never showed has no place of its own to keep.
    if (!testAttribute(Qt::WA_WState_ExplicitShowHide)) return;
    SaveWindowPlace(*this, *state_.settings);
    if (splitPlaced_) SaveSplitter(*split_, *state_.settings);
}

void MainWindow::resizeTwips(int widthTwips, int heightTwips)
{
    const TwipScale sc = scale();
    // No bigger than the screens: a larger window would need a backing store
    // beyond what can be painted (a window manager keeps windows within them too).
    QSize most(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (const QScreen* s = screen()) most = most.boundedTo(s->availableVirtualSize());
    resize(std::clamp(sc.px(widthTwips), 1, std::max(1, most.width())), std::clamp(sc.px(heightTwips), 1, std::max(1, most.height())));
}

bool MainWindow::idle() const
{
    return handlers_.idle() && loader_->idle() && !tree_->syncPending() && !keysForPage_->holding();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == centralWidget() && event->type() == QEvent::Resize) layoutControls();
    if (watched == paneArea_ && event->type() == QEvent::Resize) placePanes();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::layoutControls()
{
    if (isMinimized()) return;
    const TwipScale sc = scale();
    const float W = sc.twips(width());
    const float H = sc.twips(height());
    if (H <= 0) return;
    const float T = toolbar_->isVisible() ? sc.twips(toolbar_->height()) : 0;
    const float S = statusBar()->isVisible() ? sc.twips(statusBar()->height()) : 0;
    const int rowPx = tabBar_->sizeHint().height();
    state_.resize(W, H, T, S, sc.twips(rowPx), sc.twips(kTabBorderPx));

    // The layout works in the window's coordinates; the controls sit in the central widget.
    const QPoint offset = -centralWidget()->pos();
    const TwipRect& strip = state_.tabStripRect;
    const QRect stripRect = sc.rect(strip.Left, strip.Top, strip.Width, strip.Height).translated(offset);
    tabBar_->setGeometry(stripRect.x(), stripRect.y(), stripRect.width(), std::min(rowPx, stripRect.height()));
    tabFrame_->setGeometry(stripRect.x(), stripRect.y() + rowPx, stripRect.width(), std::max(0, stripRect.height() - rowPx));
    const TwipRect& t = state_.treeRect;
    const QRect treeRect = sc.rect(t.Left, t.Top, t.Width, t.Height).translated(offset);
    const TwipRect& p1 = state_.mainPaneRect;
    const QRect paneRect = sc.rect(p1.Left, p1.Top, p1.Width, p1.Height).translated(offset);
    // The tree and the panes share the splitter; the layout gives the tree its first width.
    split_->setGeometry(QRect(treeRect.topLeft(), QPoint(paneRect.right(), treeRect.bottom())));
    if (!splitPlaced_ && split_->width() > 0) {
        splitPlaced_ = true;
        if (!RestoreSplitter(*split_, *state_.settings))
            split_->setSizes({std::max(0, paneRect.left() - treeRect.left() - split_->handleWidth()), paneRect.width()});
    }
}

void MainWindow::placePanes()
{
    const QRect all = paneArea_->rect();
    mainView_->setGeometry(all);
    if (sideView_) sideView_->setGeometry(all);
    if (clockPanel_) clockPanel_->setGeometry(all);
}

PaneBridge& MainWindow::secondPane()
{
    if (!sideBridge_) {
        sideView_ = new QWebEngineView(paneArea_);
        sideView_->setObjectName(QStringLiteral("sidePane"));
        sideBridge_ = new PaneBridge(state_, state_.sidePane, sideView_, handlers_, false);
        sideNavigation_ = new PaneNavigation(sideView_, false);
        connect(sideBridge_, &PaneBridge::wroteInPlace, sideNavigation_, &PaneNavigation::pageWrittenInPlace);
        // The main pane, covered by a game on its way, takes its writes once the game has
        // drawn its first frame: both pages share one page process.
        mainBridge_->holdWrites = [this] {
            return !state_.zOrder.isEmpty() && state_.zOrder.first() == ScreenPane::Side && sideBridge_->awaitingFirstFrame();
        };
        connect(sideBridge_, &PaneBridge::firstFrameDrawn, mainBridge_, &PaneBridge::releaseWrites);
        placePanes();
        sideView_->show();
        raisePanes();
    }
    return *sideBridge_;
}

void MainWindow::raisePanes()
{
    // The second pane comes into being when it is to be seen.
    if (!sideView_ && !state_.zOrder.isEmpty() && state_.zOrder.first() == ScreenPane::Side) secondPane();
    // Back to front, so the first of the model's order ends on top.
    for (auto it = state_.zOrder.crbegin(); it != state_.zOrder.crend(); ++it) {
        QWidget* w = *it == ScreenPane::Main ? mainView_ : *it == ScreenPane::Side ? sideView_ : clockPanel_;
        if (w) w->raise();
    }
    // Writes held for a page in front go ahead once it is no longer in front.
    if (!state_.zOrder.isEmpty() && state_.zOrder.first() != ScreenPane::Side) mainBridge_->releaseWrites();
    // The clock panel, covered, need not be painted with every paint of the pane area.
    if (clockPanel_) clockPanel_->setVisible(!state_.zOrder.isEmpty() && state_.zOrder.first() == ScreenPane::ClockPanel);
    // Nor the second pane: a game left in it would go on drawing every frame (a third of a
    // processor), in the page process the main pane shares. Hidden, its page rests. Settled
    // once the handler is done, as a click may put the panes in order more than once.
    if (sideView_ && !std::exchange(sideShownPending_, true)) {
        QTimer::singleShot(0, this, [this] {
            sideShownPending_ = false;
            sideView_->setVisible(!state_.zOrder.isEmpty() && state_.zOrder.first() == ScreenPane::Side);
        });
    }
}

QWidget* MainWindow::frontPane() const
{
    if (state_.zOrder.isEmpty()) return mainView_;
    switch (state_.zOrder.first()) {
    case ScreenPane::Main: return mainView_;
    case ScreenPane::Side: return sideView_;
    case ScreenPane::ClockPanel: return clockPanel_;
    }
    return mainView_;
}

void MainWindow::syncStatus()
{
    statusPanel1_->setText(state_.statusBar.panel(1));
    statusPanel2_->setText(state_.statusBar.panel(2));
}
