#include "pages/node_click.h"
#include "window/window_state.h"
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

void OnNodeClicked(WindowState& f, TreeNode* node)
{
    if (!node) return;
    f.dropReplacedContent();
    ++f.startPageRequest.nodeClicks;
    f.session.historyListShown = false;
    f.stopwatch.setEnabled(true);
    f.memoryCountdown.setEnabled(false);
    f.choice.byRadio = false;
    f.choice.right = false;
    f.levelSecondsTimer.setEnabled(false);
    f.session.exerciseOpen = true;
    f.session.exerciseSeconds = 0;
    f.session.medalEarned = false;
    f.session.answersShown = false;
    f.bringToFront(ScreenPane::Main);
    f.session.topicCode = QStringLiteral("000");

    const TagParts tag = SplitTag(node->tag);
    if (tag.code == 0 || LeavesPageAsItWas(tag)) {
        f.bind(f.bound.body, f.mainPane.document()->body());
        const QString text = FourOpFamilyExplanation(tag.family);
        if (text.isEmpty()) return;
        ShowWritablePage(f.mainPane, f.folder, f.startPage());
        f.session.drawnKind = nullptr;
        f.bind(f.bound.body, f.mainPane.document()->body());
        if (f.bound.body.node) f.bound.body.node->setInnerHTML(text);
        return;
    }
    ShowWritablePage(f.mainPane, f.folder, f.startPage());

    f.session.drawnKind = exercise::KindOf(tag.family, tag.code);
    f.session.drawnCode = tag.code;
    RenderPage(f, exercise::DrawPage(f, tag.family, tag.code, node));
}

void RenderPage(WindowState& f, const QString& page)
{
    f.bind(f.bound.body, f.mainPane.document()->body());
    if (f.bound.body.node) f.bound.body.node->setInnerHTML(QStringLiteral("<font size=") + f.options.pageFontSize + QStringLiteral(">") + page + QStringLiteral("</font>"));
    if (f.options.twoColumns) printing::SetTwoColumns(f.bound.body.node, true);
}
