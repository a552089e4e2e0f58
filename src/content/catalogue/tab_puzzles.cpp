// Tab 智力题: puzzle groups and the 86 fun problems, each with an answer leaf; then AddBrainTeasers.
#include "catalogue/branch_builders.h"
#include "catalogue/generated_nodes.h"
#include "catalogue/node_table.h"
#include "catalogue/tab_builders.h"
#include "window/catalogue_context.h"

namespace {
// The group tags do not repeat their key digits.
const NodeRow kPuzzles[] = {
    {u"", u"q55555", u"智力题", 4, 4, u"?55555"},
    {u"q55555", u"q51", u"脑力体操", 4, 4, u"?1"},
    {u"q55555", u"q59", u"智力体操", 4, 4, u"?5"},
    {u"q55555", u"q52", u"标准智力测试题", 4, 4, u"?2"},
};

const NodeRow kFunProblemsRoot[] = {{u"", u"q53565", u"数学趣题", 4, 4, u"#53565"}};
constexpr int kFunProblems = 86;
} // namespace

void BuildPuzzleTab(const CatalogueContext& f)
{
    TreeView& t = f.tree;
    AddRows(t, kPuzzles);
    ExpandKeys(t, {u"q55555"});
    AddRows(t, kFunProblemsRoot);
    // A question and its answer share the tag; only the "a" in the key tells them apart.
    const QString root = QStringLiteral("q53565");
    for (int i = 1; i <= kFunProblems; ++i) {
        const QString s = NodeNumberSuffix(i, 2);
        const QString tag = QStringLiteral("#53565") + s;
        t.add(root, root + s, QStringLiteral("第%1题").arg(i), 1, 2).tag = tag;
        t.add(root, QStringLiteral("qa53565") + s, QStringLiteral("第%1题答案").arg(i), 1, 2).tag = tag;
    }
    ExpandKeys(t, {u"q53565"});
    AddBrainTeasers(f);
}
