// AddReverseMultiplicationProblems: the reverse multiplication-rhyme drills (tab 数学游戏).
#include "catalogue/branch_builders.h"
#include "catalogue/generated_nodes.h"
#include "common/main_window_state.h"

void AddReverseMultiplicationProblems(MainWindowState& f)
{
    TreeView& t = f.tree;
    const QString root = QStringLiteral("q57429");
    t.Add({}, root, QStringLiteral("乘法口诀倒算题"), 4, 4).Tag = QStringLiteral("$57429");
    // The rhyme table comes before the fourteen categories.
    t.Add(root, QStringLiteral("q5742915"), QStringLiteral("乘法口诀倒算表"), 1, 2).Tag = QStringLiteral("$5742915");
    for (int k = 1; k <= 14; ++k) {
        const QString s = NodeNumberSuffix(k, 2);
        t.Add(root, root + s, QStringLiteral("分类%1").arg(k), 1, 2).Tag = QStringLiteral("$57429") + s;
    }
    t.SetExpanded(t.Item(root), true);
}
