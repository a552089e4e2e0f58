/*
 * Builds the page for one brain-gym story from the cached entries. The page holds the story text
 * between the title mark and the answer mark, headed by the shown node's text.
 */
#include "platform/tree_view.h"
#include "window/page_state.h"
#include "pages/brain_gym.h"

namespace {
const QString kAnswerMark = QStringLiteral("答案=");

const QString* entry(const TextCaches& texts, long code)
{
    const long i = BrainGymIndex(code);
    // Index 0 is the text before the first 【, so only indices from 1 up to the last entry count;
    // anything else gives no entry and an empty page.
    if (i < 1 || i >= texts.brainGymEntries.size()) return nullptr;
    return &texts.brainGymEntries[static_cast<qsizetype>(i)];
}
} // namespace

QString BrainGymStoryPage(const TextCaches& texts, long code, const TreeNode* shown)
{
    const QString* e = entry(texts, code);
    if (!e) return QString();
    // Without 】, indexOf gives -1, so mid(0) keeps the whole entry.
    QString story = e->mid(e->indexOf(QStringLiteral("】")) + 1);
    const qsizetype answer = story.indexOf(kAnswerMark);
    if (answer >= 0) story.truncate(answer);
    // Blanks keep their width in the page; full-width blanks need no help.
    story.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    story.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    const QString title = shown ? shown->text : QString();
    return QStringLiteral("<h1>") + title + QStringLiteral("</h1><h2>") + story + QStringLiteral("</h2>");
}

