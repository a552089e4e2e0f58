// AddReverseMultiplicationProblems: the reverse multiplication-rhyme drills (tab 数学游戏).
#include "catalogue/branch_builders.h"
#include "catalogue/generated_nodes.h"
#include "window/catalogue_context.h"

void AddReverseMultiplicationProblems(const CatalogueContext& f)
{
    TreeView& t = f.tree;
    const QString root = QStringLiteral("q57429");
    t.add({}, root, QStringLiteral("乘法口诀倒算题"), 4, 4).tag = QStringLiteral("$57429");
    // The rhyme table comes before the fourteen categories.
    t.add(root, QStringLiteral("q5742915"), QStringLiteral("乘法口诀倒算表"), 1, 2).tag = QStringLiteral("$5742915");
    for (int k = 1; k <= 14; ++k) {
        const QString s = NodeNumberSuffix(k, 2);
        t.add(root, root + s, QStringLiteral("分类%1").arg(k), 1, 2).tag = QStringLiteral("$57429") + s;
    }
    t.setExpanded(t.item(root), true);
}
