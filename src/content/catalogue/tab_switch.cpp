#include "catalogue/tab_switch.h"
#include "catalogue/tabs.h"
#include "window/window_state.h"
#include "content_log.h"

void OnTabClicked(WindowState& f)
{
    f.dropReplacedContent();
    f.tree.clear();
    f.texts.loaded = {};
    f.memoryCountdown.setEnabled(false);
    f.mainPane.navigate(f.programPath() + QStringLiteral("\\help.htm"));
    f.exercise().forgetKind(); // the drawn page is gone with its tab
    f.bindDocument(f.bound.document, f.mainPane);
    const QString caption = f.selectedTabCaption();
    // A list file or folder that cannot be read must not leave the tab half-built with an error.
    try {
        BuildTabByCaption(f, caption);
    } catch (const TreeError& e) {
        qCWarning(lcContent, "the tab %s is built only in part: %s", qUtf8Printable(caption), e.what());
    }
}
