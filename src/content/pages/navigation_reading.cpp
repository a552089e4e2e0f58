/*
 * Opens reading matter in the side pane according to a node's family character: book and story
 * pages, two folders of scientist life stories, and the scientist index. The page name is checked
 * with nav::IsPlainPageName before it is joined to the program path. Any other family opens
 * nothing.
 */
#include "pages/navigation_pages.h"

#include "platform/tree_view.h"
#include "window/page_actions.h"

void OpenReadingPage(const PageActions& f, QChar family, const TreeNode& node)
{
    const ScreenPane pane = ScreenPane::Side;
    // Book and story pages are named by the node's text, life stories by the tag's base name.
    const QString base = family == QLatin1Char('j') || family == QLatin1Char('g') ? node.text : node.tag.mid(1);
    QString relative;
    if (family == QLatin1Char('j')) relative = QStringLiteral("\\book\\");
    else if (family == QLatin1Char('g')) relative = QStringLiteral("\\story\\");
    else if (family == QLatin1Char('x')) relative = QStringLiteral("\\kexuejia\\bc\\");
    else if (family == QLatin1Char('y')) relative = QStringLiteral("\\kexuejia\\ac\\");
    else if (family == QLatin1Char('z')) {
        // The index page takes no name from the node, so it returns before the name check.
        f.open(pane, f.programPath() + QStringLiteral("\\kexuejia\\kexuejia.htm"));
        return;
    } else {
        return;
    }
    // A name that is empty, is . or .., or holds a separator, a colon or a control character opens
    // nothing.
    if (!nav::IsPlainPageName(base)) return;
    f.open(pane, f.programPath() + relative + base + QStringLiteral(".htm"));
}
