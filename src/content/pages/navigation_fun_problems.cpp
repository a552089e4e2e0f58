/*
 * Opens fun problem n as its question page. When the selected tree node is that problem's own
 * entry and the user is advanced, it opens the answer page instead.
 */
#include "pages/navigation_pages.h"

#include "platform/tree_view.h"
#include "window/page_actions.h"

void OpenFunProblemPage(const PageActions& f, long code)
{
    const long n = code - 5356500;
    if (n < 1 || n > 86) return;
    const QString s = QString::number(n);
    // The node key pads n to two digits, while the folder uses n unpadded: code 5356507 gives n =
    // 7, key qa5356507 and folder sxqt/7.
    const QString p = s.size() == 1 ? QStringLiteral("0") + s : s;
    f.bringToFront(ScreenPane::Main);
    const TreeNode* selected = f.selectedNode();
    if (selected && selected->key == QStringLiteral("qa53565") + p) {
        if (!nav::AdvancedUserOrRefuse(f)) return;
        f.navigate(ScreenPane::Main, f.programPath() + QStringLiteral("/zimu/sxqt/") + s + QStringLiteral("/indexa.htm"));
        return;
    }
    f.navigate(ScreenPane::Main, f.programPath() + QStringLiteral("/zimu/sxqt/") + s + QStringLiteral("/index.htm"));
}
