/*
 * Builds web server addresses from the window state's host and percent-encodes query values.
 */
#include "window/web_address.h"

#include "window/window_state.h"

#include <QUrl>

QString QueryValue(const QString& value)
{
    // Percent-encoded output is plain ASCII, so reading it as Latin-1 leaves it unchanged.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString ServerAddress(const WindowState& f, const QString& pathAndQuery)
{
    const QString host = f.webHost();
    if (host.isEmpty()) return QString();
    return QStringLiteral("http://") + host + pathAndQuery;
}
