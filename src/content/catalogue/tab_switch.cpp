#include "catalogue/tabs.h"
#include "window/main_window_state.h"
#include "content_log.h"

void MainWindowState::onTabClicked()
{
    dropReplacedContent();
    tree.clear();
    texts.loaded = {};
    memoryCountdown.setEnabled(false);
    mainPane.navigate(programPath() + QStringLiteral("\\help.htm"));
    session.drawnKind = nullptr; // the drawn page is gone with its tab
    bindDocument(bound.document, mainPane);
    const QString caption = selectedTabCaption();
    // A list file or folder that cannot be read must not leave the tab half-built with an error.
    try {
        BuildTabByCaption(*this, caption);
    } catch (const TreeError& e) {
        qCWarning(lcContent, "the tab %s is built only in part: %s", qUtf8Printable(caption), e.what());
    }
}
