#include "shell/own_site.h"

#include "common/main_window_state.h"
#include "site/embedded_site.h"

#include <QDir>
#include <QFileInfo>

void StartOwnSiteIfNoHost(MainWindowState& state, site::EmbeddedSite& site, const QString& resultsFile)
{
    if (!state.webHost().isEmpty()) return;
    QDir().mkpath(QFileInfo(resultsFile).absolutePath());
    QString reason;
    if (!site.start(state.programPath(QStringLiteral("site")), resultsFile, &reason)) {
        qWarning("the program's own site did not start: %s", qPrintable(reason));
        return;
    }
    state.ownSiteHost = site.host();
}
