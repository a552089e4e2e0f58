/*
 * Handles a click on a tree node. It splits the node's tag into family and code, then resets the
 * window's per-page state. It then does one of three things: leaves the page as it was, shows a
 * family explanation on the start page, or draws a new exercise page into the main pane.
 * RenderPage is the path every drawn page takes into the pane: it wraps the page in the chosen
 * font size and can set it in two columns.
 */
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
    // Digits are read up to the first non-digit: a123b gives family a and code 123, and a tag with
    // no digits after its first character gives code 0.
    for (qsizetype i = 1; i < tag.size() && tag[i] >= QLatin1Char('0') && tag[i] <= QLatin1Char('9'); ++i) {
        v = v * 10 + tag[i].digitValue();
        // The limit is checked after every digit, so a value past the 32-bit maximum returns code
        // 0 before v could overflow.
        if (v > std::numeric_limits<std::int32_t>::max()) return {p.family, 0};
    }
    p.code = static_cast<long>(v);
    return p;
}

namespace {
// A page drawn from the node: a new exercise, open, its seconds counted from 0.
void drawExercise(WindowState& f, const TreeNode& node, const exercise::Kind* kind, long code)
{
    // A root node has no parent, so its parent title is empty.
    f.showExercise(ExerciseOnScreen::Drawn(kind, code, node.parent ? node.parent->text : QString(), node.text));
    f.stopwatch.setEnabled(true);
}
} // namespace

void OnNodeClicked(WindowState& f, TreeNode* node)
{
    if (!node) return;
    // Each click counts itself in startPageRequest.nodeClicks and clears the choice flags. It also
    // disables the memory countdown and the level-seconds timer before anything new is shown.
    f.dropReplacedContent();
    ++f.startPageRequest.nodeClicks;
    f.session.historyListShown = false;
    f.memoryCountdown.setEnabled(false);
    f.choice.byRadio = false;
    f.choice.right = false;
    f.levelSecondsTimer.setEnabled(false);
    f.bringToFront(ScreenPane::Main);
    f.session.topicCode = QStringLiteral("000");

    const TagParts tag = SplitTag(node->tag);
    // Code 0 covers both a tag without digits and one whose digits overflowed.
    if (tag.code == 0 || LeavesPageAsItWas(tag)) {
        f.bind(f.bound.body, f.mainPane.document()->body());
        const QString text = FourOpFamilyExplanation(tag.family);
        // The page stays on screen, and the exercise with it: its flags, seconds and record.
        if (text.isEmpty()) return;
        ShowWritablePage(f.mainPane, f.folder, f.startPage());
        drawExercise(f, *node, nullptr, 0);
        // The body is bound again after the start page is shown, so the explanation goes into the
        // body of the document now in the pane.
        f.bind(f.bound.body, f.mainPane.document()->body());
        if (f.bound.body.node) f.bound.body.node->setInnerHTML(text);
        return;
    }
    ShowWritablePage(f.mainPane, f.folder, f.startPage());

    drawExercise(f, *node, exercise::KindOf(tag.family, tag.code), tag.code);
    RenderPage(f, exercise::DrawPage(f, tag.family, tag.code, node));
}

void RenderPage(WindowState& f, const QString& page)
{
    f.bind(f.bound.body, f.mainPane.document()->body());
    // Nothing is written if binding found no body node.
    if (f.bound.body.node) f.bound.body.node->setInnerHTML(QStringLiteral("<font size=") + f.options.pageFontSize + QStringLiteral(">") + page + QStringLiteral("</font>"));
    if (f.options.twoColumns) printing::SetTwoColumns(f.bound.body.node, true);
}
