#pragma once
// One exercise kind: the tree tags that select it (the tag's family character and its
// topic code), the builder that draws its page, and what the marking needs to know of it.
// Every kind is registered once, in exercise_kinds.cpp; the node-click dispatcher looks
// the clicked tag up there. How to add a kind: ARCHITECTURE.md.
#include "pages/four_op_pages.h"

#include <QChar>
#include <QString>

#include <span>

class MainWindowState;
struct TreeNode;

namespace exercise {

// What a builder is handed: the tag's parts and the clicked node (null in some tests), and
// the window for the kinds that start timers, open another pane or load texts. Builders
// that only draw hand `window` on as a PageContext.
struct PageRequest {
    MainWindowState& window;
    QChar family;
    long code;
    TreeNode* node;
};

struct Kind {
    const char* name;               // what it is, in English: for tests and logs
    const char16_t* families;       // the family characters that may select it
    bool (*codes)(long code);       // the topic codes it draws
    QString (*build)(PageRequest&); // the page; "" when the kind shows its content elsewhere
};

// Every kind, in no meaningful order: no tag selects two kinds.
std::span<const Kind> Kinds();
// The kind the tag selects; null when none does (the pane then shows an empty page).
const Kind* KindOf(QChar family, long code);
// Whether `code`'s decimal digits begin with those of `prefix` (both positive).
constexpr bool CodeBeginsWith(long code, long prefix)
{
    while (code > prefix) code /= 10;
    return code == prefix;
}

// Draws the page of a tag as a node click does; "" when no kind is selected.
QString DrawPage(MainWindowState& window, QChar family, long code, TreeNode* node);

// The four-operation page of a tag as a node click draws it, with draws from `draw`: the
// session keeps what the page leaves for its marking, and multiplication and division show
// their problem count in the status bar's panel 2.
QString DrawFourOpPage(MainWindowState& window, QChar family, long code, const FourOpLayout& how, const DrawFn& draw);

} // namespace exercise
