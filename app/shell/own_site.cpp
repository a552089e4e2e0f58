#include "app/shell/own_site.h"

#include "shell/main_window_state.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

void StartOwnSiteIfNoHost(MainWindowState& state, const OwnSiteCalls& site, const QString& resultsFile)
{
    if (!state.webHost().isEmpty()) return;
    QDir().mkpath(QFileInfo(resultsFile).absolutePath());
    site.start(state.programPath(QStringLiteral("site")), resultsFile);
    // Asked for only when an address is needed, by which time the site is up.
    state.ownSiteHost = [site, &state] {
        const QString host = site.host();
        if (host.isEmpty()) {
            state.ownSiteError = site.error();
            static bool told = false;
            if (!std::exchange(told, true)) qWarning("the program's own site did not start: %s", qPrintable(site.error()));
        }
        return host;
    };
}
