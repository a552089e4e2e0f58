#include "catalogue/node_table.h"
#include "catalogue/tabs.h"
#include "common/main_window_state.h"

#include <functional>
#include <map>

namespace {
void buildBasic(MainWindowState& f)
{
    BuildBasicOperationsTab(f);
    ExpandKeys(f.tree, {u"q5111", u"q4", u"q3", u"q2", u"q1"});
    f.tree.select(f.tree.item(QStringLiteral("q1")));
}
} // namespace

// Other tabs register their builders here (see tab_registry.cpp).
const std::vector<std::pair<QString, std::function<void(MainWindowState&)>>>& TabBuilders();

bool BuildTabByCaption(MainWindowState& f, const QString& caption)
{
    if (caption == QStringLiteral("加减乘除")) {
        buildBasic(f);
        return true;
    }
    for (const auto& [c, build] : TabBuilders()) {
        if (c == caption) {
            build(f);
            return true;
        }
    }
    return false;
}

void MainWindowState::onTabClicked()
{
    dropReplacedContent();
    tree.clear();
    texts.integerGlossaryLoaded = texts.decimalGlossaryLoaded = texts.fractionGlossaryLoaded = texts.ratioGlossaryLoaded = texts.geometryGlossaryLoaded = false;
    texts.lcmWorkedExamplesLoaded = false;
    texts.brainGymLoaded = false;
    memoryCountdown.setEnabled(false);
    texts.workedExamplesLoaded = false;
    mainPane.navigate(programPath() + QStringLiteral("\\help.htm"));
    session.drawnKind = nullptr; // the drawn page is gone with its tab
    bindDocument(bound.document, mainPane);
    const QString caption = selectedTabCaption();
    // A list file or folder that cannot be read must not leave the tab half-built with an error.
    try {
        BuildTabByCaption(*this, caption);
    } catch (const TreeError&) {
    }
}
