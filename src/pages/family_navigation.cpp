#include "pages/families.h"

#include "pages/authored_pages.h"
#include "pages/navigation_pages.h"

// None of these families draws a page but the authored practice pages: the empty page
// is rendered behind the opened one.
QString NavigationPage(MainWindowState& f, QChar family, long code, TreeNode* node)
{
    if (!node) return QString();
    if (family == QLatin1Char('#')) {
        if (const std::optional<QString> page = AuthoredPage(f, code, *node)) return *page;
        OpenNumberedPage(f, code, *node);
    } else {
        OpenReadingPage(f, family, *node);
    }
    return QString();
}
