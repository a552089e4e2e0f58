#include "pages/authored_pages.h"

#include "window/page_actions.h"
#include "window/page_context.h"
#include "base/text_file.h"
#include "pages/navigation_pages.h"
#include "pages/practice_page.h"
#include "dom/node.h"
#include "platform/headless_loader.h"
#include "platform/tree_view.h"

#include <QFileInfo>

namespace {

bool within(long code, long first, long last) { return code >= first && code <= last; }

// The two digits after the stem 636676 of the 小升初 entries, 0 for another code.
long middleSchoolEntry(long code) { return within(code, 63667601, 63667699) ? code - 63667600 : 0; }

bool isBankCode(long code) { return within(code, 86389000, 86389999); }

// The page file of a code that shows a practice page; "" for another code.
QString practiceFile(long code, const TreeNode& node)
{
    // The bank's headings are groups: they keep the empty page.
    if (!IsPracticePageCode(code) || (isBankCode(code) && !node.children.empty())) return QString();
    return QStringLiteral("\\practice\\") + QString::number(code) + QStringLiteral(".htm");
}

// The pane and file of a code whose page is opened; an empty file for another code.
struct OpenedPage {
    ScreenPane pane = ScreenPane::Side;
    QString file;
    bool answers = false;
};

OpenedPage openedPage(long code)
{
    const QString name = QString::number(code) + QStringLiteral(".htm");
    const long entry = middleSchoolEntry(code);
    if (within(code, 2025, 2036)) return {ScreenPane::Side, QStringLiteral("\\test\\") + QString::number(code - 2024 + 1991) + QStringLiteral(".htm")};
    if (within(code, 2060, 2072) || (entry >= 2 && entry <= 18 && entry % 2 == 0))
        return {ScreenPane::Side, QStringLiteral("\\answers\\") + name, true};
    if (within(code, 1002, 1008) || within(code, 6234501, 6234504) || entry == 19)
        return {ScreenPane::Side, QStringLiteral("\\reading\\") + name};
    if (IsWordProblemKindQuestionCode(code))
        return {ScreenPane::Main, QStringLiteral("\\zimu\\yyt683\\") + name};
    return {};
}

// The page a pane shows for an address it could not load, as the main pane renders it.
QString unreachable(const QString& address)
{
    return dom::Document::parse(UnreachablePage(address))->body()->innerHTML();
}

std::optional<QString> readable(const PageContext& ctx, const QString& file)
{
    std::optional<QString> text = textfile::readGbk(ctx.programPath(file));
    if (!text || text->trimmed().isEmpty()) return std::nullopt;
    return text;
}

} // namespace

bool IsPracticePageCode(long code)
{
    const bool topic = within(code, 100000, 499999) && (code / 100) % 1000 == 299 && code % 100 != 0;
    const bool lesson = within(code / 100, 8678903, 8678906);
    const bool kind = within(code, 68301, 68310);
    const long entry = middleSchoolEntry(code);
    const bool paper = (entry >= 1 && entry <= 17 && entry % 2 == 1) || (entry >= 20 && entry <= 23);
    return topic || lesson || isBankCode(code) || kind || paper;
}

// The numbered questions of the word-problem kinds 683KK: entries 01 to 99.
bool IsWordProblemKindQuestionCode(long code) { return within(code, 6830101, 6831099) && code % 100 != 0; }

std::optional<QString> AuthoredPage(const PageContext& ctx, const PageActions& window, long code, const TreeNode& node)
{
    const QString practice = practiceFile(code, node);
    if (!practice.isEmpty()) {
        const std::optional<QString> fragment = readable(ctx, practice);
        if (!fragment) return unreachable(ctx.programPath() + practice);
        return practice::RenderPage(*fragment, ctx.answerField);
    }
    const OpenedPage opened = openedPage(code);
    if (opened.file.isEmpty()) return std::nullopt;
    if (opened.answers && !nav::AdvancedUserOrRefuse(window)) return QString();
    const QString address = ctx.programPath() + opened.file;
    if (!readable(ctx, opened.file)) {
        window.bringToFront(ScreenPane::Main);
        return unreachable(address);
    }
    window.open(opened.pane, address);
    return QString();
}
