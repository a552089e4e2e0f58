#include "window/web_address.h"

#include "window/main_window_state.h"

#include <QUrl>

QString QueryValue(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString ServerAddress(const MainWindowState& f, const QString& pathAndQuery)
{
    const QString host = f.webHost();
    if (host.isEmpty()) return QString();
    return QStringLiteral("http://") + host + pathAndQuery;
}
