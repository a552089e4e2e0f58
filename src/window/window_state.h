#pragma once
// The main window's state: its control models and its state in named parts. The handlers
// the views and the driver call are the shell's (shell/main_window_state.h), over this.
#include "base/program_folder.h"
#include "base/random_source.h"
#include "platform/browser_pane.h"
#include "platform/controls.h"
#include "platform/settings_store.h"
#include "platform/tree_view.h"
#include "platform/ui_port.h"
#include "window/event_bindings.h"
#include "window/exercise_on_screen.h"
#include "window/option_parts.h"
#include "window/page_state.h"
#include "window/screen_pane.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class ModalWindow;
namespace exercise {
struct Kind;
}
enum class WindowKind;

// Positions in twips, single precision, as the layout passes them on.
struct TwipRect {
    float Left = 0, Top = 0, Width = 0, Height = 0;
};

// The start page, requested a moment after start-up, never replaces a page opened since.
struct StartPageRequest {
    long nodeClicks = 0;    // node clicks so far
    long requestedAt = -1;  // the count when the start page was requested; -1: none pending
};

// The clock picture's centre and radius and the hands' angles (degrees).
struct ClockFace {
    float centerX = 0, centerY = 0, radius = 0;
    float secondAngle = 0, minuteAngle = 0, hourAngle = 0;
};

class WindowState {
public:
    WindowState(const QString& programDir, UiPort& ui, std::unique_ptr<SettingsStore> settings, const QStringList& tabCaptions);
    ~WindowState();
    WindowState(const WindowState&) = delete;
    WindowState& operator=(const WindowState&) = delete;

    // ---- services
    ProgramFolder folder;
    RandomSource rnd;
    UiPort& ui;
    std::unique_ptr<SettingsStore> settings;
    // The maker's web server ("host:port"); empty means there is none.
    QString webHost() const;
    // The program's own site, used when no host is set ("127.0.0.1:PORT"; empty when it is not running).
    std::function<QString()> ownSiteHost;
    // Why the program's own site could not start (its results file cannot be written); empty while it runs.
    QString ownSiteError;
    // The program folder followed by a relative path, resolved on disk without regard to case.
    QString programPath(const QString& relative = QString()) const { return folder.resolve(relative); }
    MsgResult showMessage(const QString& text, MsgButtons buttons = MsgButtons::OKOnly, const QString& title = QStringLiteral("提示"))
    { return ui.showMessage(text, buttons, title); }

    // ---- controls
    TabStrip tabs;
    TreeView tree;
    Toolbar toolbar;
    StatusBar statusBar;
    BrowserPane mainPane{QStringLiteral("mainPane")};
    BrowserPane sidePane{QStringLiteral("sidePane")};
    Timer stopwatch{1000, false};
    Timer memoryCountdown{1000, false};
    Timer startPageDelay{500, false};
    Timer clockTicker{1000, true};         // moves the clock panel's hands
    Timer levelQuestionTimer{9000, false}; // the level game's next question
    Timer levelSecondsTimer{1000, false};  // the level game's seconds left
    FileList fileList;
    // Panes sharing one rectangle, front first.
    QList<ScreenPane> zOrder{ScreenPane::Main, ScreenPane::Side, ScreenPane::ClockPanel};
    void bringToFront(ScreenPane pane);
    std::function<void()> onZOrderChanged;

    // Layout results (twips).
    TwipRect tabStripRect, treeRect, mainPaneRect, sidePaneRect, clockPanelRect;

    // ---- state, in parts (values at the end of start-up in the initialisers)
    ExerciseOptions options;
    Account account;
    UploadDetails upload;
    ExerciseSession session;
    // The exercise on screen: made by a draw or by reopening a record, marked by 提交答案.
    ExerciseOnScreen& exercise() { return exercise_; }
    const ExerciseOnScreen& exercise() const { return exercise_; }
    void showExercise(ExerciseOnScreen e) { exercise_ = std::move(e); }
    ChoiceAnswer choice;
    MemoryGameState memoryGame;
    StartPageRequest startPageRequest;
    LevelGameState levelGame;
    ClockFace clock;
    TwentyFourState twentyFour;
    TextCaches texts;
    EventBindings bound;
    void bind(Bound& var, dom::Node* node);
    void bindDocument(Bound& var, BrowserPane& pane);
    // Frees the page content that writes have replaced. Called as a user action from the
    // tree, the tabs or the toolbar begins: no handler holds a pointer into old content then.
    void dropReplacedContent();

    // The page start-up shows first.
    QString startPage() const;
    // True cancels the navigation.
    bool onBeforeNavigate(const QString& url);
    // The selected tab's caption.
    QString selectedTabCaption() const { return tabs.selectedCaption(); }

    // Modal windows, created for each showing.
    std::function<std::unique_ptr<ModalWindow>(WindowKind kind)> windowFactory;
    void showWindow(WindowKind kind);

private:
    ExerciseOnScreen exercise_;
};
