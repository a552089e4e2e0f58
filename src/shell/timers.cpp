#include "common/main_window_state.h"
#include "shell/shell_log.h"

#include <algorithm>

void MainWindowState::onStopwatchTick()
{
    session.exerciseSeconds = session.exerciseSeconds + 1;
    statusBar.setPanel(1, QString::number(session.exerciseSeconds) + QStringLiteral("秒"));
}

void MainWindowState::onMemoryCountdownTick()
{
    memoryGame.elapsed = memoryGame.elapsed + 1;
    // A countdown resumed after the time was shortened would pass 0 and never end;
    // it ends at 0 instead.
    const long left = std::max(0L, options.memoryGameSeconds - memoryGame.elapsed);
    bindDocument(bound.document, mainPane);
    dom::Document* doc = mainPane.document();
    // No page of the program holds the memory game's fields; without them the tick only counts.
    if (dom::Node* secondsField = doc->first(QStringLiteral("miao"))) secondsField->setValue(QString::number(left));
    QString backs;
    for (int i = 0; i < 8; ++i) backs += QStringLiteral("<img src=24/pp.gif>");
    if (left == 0) {
        if (dom::Node* img8 = doc->first(QStringLiteral("img8"))) img8->setInnerHTML(backs);
        memoryCountdown.setEnabled(false);
        memoryGame.elapsed = 0;
    }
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
