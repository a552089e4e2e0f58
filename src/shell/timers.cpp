#include "shell/timers.h"

#include "window/window_state.h"
#include "shell/dialogs/shell_log.h"

void StopwatchTick(ExerciseOnScreen& exercise, StatusBar& statusBar)
{
    exercise.tick();
    statusBar.setPanel(1, QString::number(exercise.seconds()) + QStringLiteral("秒"));
}

void StartPageDelayTick(const StartPageDelay& d)
{
    d.timer.setEnabled(false);
    // Without a server there is no start page; the pane keeps what it shows.
    if (d.host.isEmpty()) return;
    // The start page must not replace a page the child has already opened.
    if (d.request.nodeClicks > 0 || d.historyListShown) return;
    d.request.requestedAt = d.request.nodeClicks;
    shell::RunLogged("opening the web start page", [&] { d.mainPane.navigate(QStringLiteral("http://") + d.host + QStringLiteral("/daili/49.htm")); });
}
