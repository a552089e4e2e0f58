#include "app/web/empty_page.h"

#include <QFile>
#include <QTemporaryDir>

QUrl EmptyFilePage()
{
    static const QUrl url = [] {
        // Made once and removed when the program ends. Empty: no script, no doctype, as
        // the pages written over it need.
        static QTemporaryDir dir;
        if (!dir.isValid()) return QUrl();
        QFile f(dir.filePath(QStringLiteral("empty.htm")));
        if (!f.open(QIODevice::WriteOnly)) return QUrl();
        return QUrl::fromLocalFile(f.fileName());
    }();
    return url;
}
