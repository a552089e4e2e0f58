#include "window/main_window_state.h"
#include "shell/dialogs/shell_log.h"

void MainWindowState::onStopwatchTick()
{
    session.exerciseSeconds = session.exerciseSeconds + 1;
    statusBar.setPanel(1, QString::number(session.exerciseSeconds) + QStringLiteral("秒"));
}

void MainWindowState::onStartPageDelayTick()
{
    startPageDelay.setEnabled(false);
    const QString host = webHost();
    // Without a server there is no start page; the pane keeps what it shows.
    if (host.isEmpty()) return;
    // The start page must not replace a page the child has already opened.
    if (startPageRequest.nodeClicks > 0 || session.historyListShown) return;
    startPageRequest.requestedAt = startPageRequest.nodeClicks;
    shell::RunLogged("opening the web start page", [&] { mainPane.navigate(QStringLiteral("http://") + host + QStringLiteral("/daili/49.htm")); });
}

bool MainWindowState::onBeforeNavigate(const QString& url)
{
    return url.toLower().contains(QStringLiteral("error.htm"));
}
