#include "catalogue/tabs.h"
#include "shell/main_window_state.h"
#include "pages/memory_game_page.h"

#include "shell/clock_panel.h"
#include "shell/timers.h"
#include "shell/dialogs/window_factory.h"

// The window's state is declared below every subsystem, but wiring its controls to their
// handlers is the shell's job.
void installToolbarButtons(Toolbar& toolbar);

MainWindowState::MainWindowState(const QString& programDir, UiPort& port, std::unique_ptr<SettingsStore> store)
    : WindowState(programDir, port, std::move(store), TabCaptions())
{
    installToolbarButtons(toolbar);
    InstallClockPanel(*this);
    windowFactory = [this](WindowKind kind) { return CreateModalWindow(*this, kind); };
    stopwatch.onTick = [this] { StopwatchTick(exercise(), statusBar); };
    memoryCountdown.onTick = [this] { MemoryCountdownTick(*this); };
    startPageDelay.onTick = [this] {
        StartPageDelayTick({startPageDelay, webHost(), startPageRequest, session.historyListShown, mainPane});
    };
    mainPane.beforeNavigate = [this](const QString& url) { return onBeforeNavigate(url); };
    // The start page never replaces a page opened after it was requested.
    mainPane.acceptLoad = [this](const QString& url) {
        if (startPageRequest.requestedAt < 0 || !url.endsWith(QStringLiteral("/daili/49.htm"))) return true;
        const bool stillWanted = startPageRequest.nodeClicks == startPageRequest.requestedAt;
        startPageRequest.requestedAt = -1;
        return stillWanted;
    };
    // The document binding follows the document the pane actually shows.
    mainPane.onDocumentComplete = [this] {
        if (bound.document.doc) bindDocument(bound.document, mainPane);
    };
}
