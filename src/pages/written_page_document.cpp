#include "pages/written_page_document.h"

#include "common/main_window_state.h"
#include "platform/headless_loader.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {
QString writtenPageKey(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.startsWith(QLatin1String("file://"), Qt::CaseInsensitive)) path = QUrl(path).toLocalFile();
    return QDir::cleanPath(path);
}
} // namespace

void ShowWritablePage(MainWindowState& f)
{
    const QString help = f.startPage();
    if (writtenPageKey(f.mainPane.LocationURL()) == writtenPageKey(f.folder.resolve(help))) return;
    // Without the file the page is still written into a document of the program folder.
    const QString html = QFileInfo::exists(f.folder.resolve(help)) ? HeadlessLoader(f.folder).fetch(help)
                                                                   : QStringLiteral("<html><head></head><body></body></html>");
    f.mainPane.completeLoad(help, html);
}
