/*
 * Shows an address in the main pane when it names the program's own site (http scheme, same host,
 * same port, 80 when absent); other addresses, or no site host, return false.
 */
#include "app/shell/open_address.h"

#include "shell/main_window_state.h"

#include <QUrl>

bool ShowOwnSiteAddress(MainWindowState& state, const QString& url)
{
    const QString own = state.ownSiteHost ? state.ownSiteHost() : QString();
    if (own.isEmpty()) return false;
    const QUrl address = QUrl::fromUserInput(url);
    const QUrl site(QStringLiteral("http://") + own);
    if (address.scheme() != QLatin1String("http") || address.host() != site.host() || address.port(80) != site.port(80)) return false;
    state.bringToFront(ScreenPane::Main);
    state.mainPane.navigate(address.toString());
    return true;
}
