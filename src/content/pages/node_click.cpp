#include "window/main_window_state.h"
#include "pages/exercise_kind.h"
#include "pages/node_tag.h"
#include "pages/grade_paper.h"
#include "pages/written_page_document.h"
#include "printing/two_columns.h"

#include <limits>

TagParts SplitTag(const QString& tag)
{
    TagParts p;
    if (tag.isEmpty()) return p;
    p.family = tag[0];
    long long v = 0;
    for (qsizetype i = 1; i < tag.size() && tag[i] >= QLatin1Char('0') && tag[i] <= QLatin1Char('9'); ++i) {
        v = v * 10 + tag[i].digitValue();
        if (v > std::numeric_limits<std::int32_t>::max()) return {p.family, 0};
    }
    p.code = static_cast<long>(v);
    return p;
}

void MainWindowState::onNodeClicked(TreeNode* node)
{
    if (!node) return;
    dropReplacedContent();
    ++startPageRequest.nodeClicks;
    session.historyListShown = false;
    stopwatch.setEnabled(true);
    memoryCountdown.setEnabled(false);
    choice.byRadio = false;
    choice.right = false;
    levelSecondsTimer.setEnabled(false);
    session.exerciseOpen = true;
    session.exerciseSeconds = 0;
    session.medalEarned = false;
    session.answersShown = false;
    bringToFront(ScreenPane::Main);
    session.topicCode = QStringLiteral("000");

    const TagParts tag = SplitTag(node->tag);
    if (tag.code == 0 || LeavesPageAsItWas(tag)) {
        bind(bound.body, mainPane.document()->body());
        const QString text = FourOpFamilyExplanation(tag.family);
        if (text.isEmpty()) return;
        ShowWritablePage(mainPane, folder, startPage());
        session.drawnKind = nullptr;
        bind(bound.body, mainPane.document()->body());
        if (bound.body.node) bound.body.node->setInnerHTML(text);
        return;
    }
    ShowWritablePage(mainPane, folder, startPage());

    session.drawnKind = exercise::KindOf(tag.family, tag.code);
    session.drawnCode = tag.code;
    renderPage(exercise::DrawPage(*this, tag.family, tag.code, node));
}

void MainWindowState::renderPage(const QString& page)
{
    bind(bound.body, mainPane.document()->body());
    if (bound.body.node) bound.body.node->setInnerHTML(QStringLiteral("<font size=") + options.pageFontSize + QStringLiteral(">") + page + QStringLiteral("</font>"));
    if (options.twoColumns) printing::SetTwoColumns(bound.body.node, true);
}
