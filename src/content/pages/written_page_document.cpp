#include "pages/written_page_document.h"

#include "base/program_folder.h"
#include "platform/browser_pane.h"
#include "platform/headless_loader.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace {
QString writtenPageKey(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.startsWith(QLatin1String("file://"), Qt::CaseInsensitive)) path = QUrl(path).toLocalFile();
    return QDir::cleanPath(path);
}

const dom::Node* firstStyle(const dom::Node* n)
{
    if (n->isElement() && n->localName() == QLatin1String("style")) return n;
    for (const auto& c : n->children())
        if (const dom::Node* hit = firstStyle(c.get())) return hit;
    return nullptr;
}

// The style sheet of a page's text (where the options window keeps the colour), its blanks and line ends evened out.
QString styleOfText(const QString& html)
{
    static const QRegularExpression style(QStringLiteral("<style[^>]*>(.*?)</style>"),
                                          QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return style.match(html).captured(1).simplified();
}

// The help page document last found equal to the file, and the file's date and size then:
// most clicks find both unchanged and read nothing.
struct Compared {
    std::weak_ptr<dom::Document> doc;
    QDateTime modified;
    qint64 size = -1;
};
Compared lastCompared;
} // namespace

void ShowWritablePage(BrowserPane& mainPane, const ProgramFolder& folder, const QString& helpPage)
{
    const QString& help = helpPage;
    const QString file = folder.resolve(help);
    const QFileInfo info(file);
    const bool exists = info.exists();
    const bool helpShown = writtenPageKey(mainPane.locationUrl()) == writtenPageKey(file);
    if (helpShown && exists && lastCompared.doc.lock() == mainPane.documentPtr() && lastCompared.modified == info.lastModified()
        && lastCompared.size == info.size())
        return;
    const QString html = exists ? HeadlessLoader(folder).fetch(help) : QStringLiteral("<html><head></head><body></body></html>");
    if (helpShown) {
        // Shown already, unless a colour was chosen since it was loaded.
        const dom::Node* root = mainPane.document()->documentElement();
        const dom::Node* style = root ? firstStyle(root) : nullptr;
        if (!exists) return;
        if ((style ? style->innerHTML().simplified() : QString()) == styleOfText(html)) {
            lastCompared = {mainPane.documentPtr(), info.lastModified(), info.size()};
            return;
        }
    }
    // Without the file the page is still written into a document of the program folder.
    mainPane.completeLoad(help, html);
    if (exists) lastCompared = {mainPane.documentPtr(), info.lastModified(), info.size()};
}
