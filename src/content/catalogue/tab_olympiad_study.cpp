// Tab 学习奥数: AddOlympiadTopics, AddOlympiadGradeLessons, then the 196 worked problems of 奥数题详解.
#include "catalogue/branch_builders.h"
#include "catalogue/generated_nodes.h"
#include "catalogue/tab_builders.h"
#include "window/catalogue_context.h"

namespace {
// Suffix width 3 gives leaf keys from q66788001 to q66788196.
constexpr int kWorkedProblems = 196;
}

void BuildOlympiadStudyTab(const CatalogueContext& f)
{
    AddOlympiadTopics(f);
    AddOlympiadGradeLessons(f);
    TreeView& t = f.tree;
    const QString root = QStringLiteral("q66788");
    // The root must exist before AddCountedList, which uses it as the parent.
    t.add({}, root, QStringLiteral("奥数题详解"), 4, 4).tag = QStringLiteral("#66788");
    // Key stem and root are the same, so every leaf key extends the root key.
    AddCountedList(t, root, root, QStringLiteral("#66788"), kWorkedProblems, 3);
    t.setExpanded(t.item(root), true);
}
