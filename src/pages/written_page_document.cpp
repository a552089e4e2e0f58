#include "pages/written_page_document.h"

#include "common/main_window_state.h"
#include "platform/headless_loader.h"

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
} // namespace

void ShowWritablePage(MainWindowState& f)
{
    const QString help = f.startPage();
    const QString file = f.folder.resolve(help);
    const bool exists = QFileInfo::exists(file);
    const QString html = exists ? HeadlessLoader(f.folder).fetch(help) : QStringLiteral("<html><head></head><body></body></html>");
    if (writtenPageKey(f.mainPane.LocationURL()) == writtenPageKey(file)) {
        // Shown already, unless a colour was chosen since it was loaded.
        const dom::Node* root = f.mainPane.Document()->documentElement();
        const dom::Node* style = root ? firstStyle(root) : nullptr;
        if (!exists || (style ? style->innerHTML().simplified() : QString()) == styleOfText(html)) return;
    }
    // Without the file the page is still written into a document of the program folder.
    f.mainPane.completeLoad(help, html);
}
