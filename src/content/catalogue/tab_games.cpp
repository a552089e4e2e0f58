// Tab 数学游戏: the games, then the reverse multiplication-rhyme branch.
#include "catalogue/branch_builders.h"
#include "catalogue/node_table.h"
#include "catalogue/tab_builders.h"
#include "window/catalogue_context.h"

namespace {
// Shown in this order, not in key order; there is no q605.
const NodeRow kGames[] = {
    {u"", u"q6", u"数学游戏", 4, 4, u"!6"},
    {u"q6", u"q61", u"拍24点", 1, 2, u"!61"},
    {u"q6", u"q62", u"训练记忆", 1, 2, u"!62"},
    {u"q6", u"q65", u"测试心算能力", 1, 2, u"!65"},
    {u"q6", u"q66", u"测试点击速度", 1, 2, u"!66"},
    {u"q6", u"q63", u"找数字求和1", 1, 2, u"!63"},
    {u"q6", u"q613", u"找数字求和2", 1, 2, u"!613"},
    {u"q6", u"q64", u"智力跳棋", 1, 2, u"!64"},
    {u"q6", u"q67", u"填方格", 1, 2, u"!67"},
    {u"q6", u"q68", u"测试打字速度", 1, 2, u"!68"},
    {u"q6", u"q69", u"猜数的大小", 1, 2, u"!69"},
    {u"q6", u"q601", u"四面撞击游戏", 1, 2, u"!601"},
    {u"q6", u"q602", u"测试反应能力", 1, 2, u"!602"},
    {u"q6", u"q603", u"撞击游戏", 1, 2, u"!603"},
    {u"q6", u"q604", u"魔法实验室", 1, 2, u"!604"},
    {u"q6", u"q606", u"冰球大赛", 1, 2, u"!606"},
    {u"q6", u"q607", u"洞中探险", 1, 2, u"!607"},
    {u"q6", u"q608", u"搞笑蹦蹦床", 1, 2, u"!608"},
    {u"q6", u"q609", u"狗狗VS肉骨头", 1, 2, u"!609"},
    {u"q6", u"q610", u"过山小车", 1, 2, u"!610"},
    {u"q6", u"q611", u"海底探宝", 1, 2, u"!611"},
    {u"q6", u"q612", u"数形状", 1, 2, u"!612"},
};
} // namespace

// Adds the game branch and expands q6, then runs the reverse multiplication-rhyme builder, whose
// root therefore appears below the games.
void BuildGamesTab(const CatalogueContext& f)
{
    // Each game tag is "!" plus the key digits, so a tag can be derived from its key by swapping
    // the first character.
    AddRows(f.tree, kGames);
    ExpandKeys(f.tree, {u"q6"});
    // This runs last, after q6 is expanded; it adds and expands its own root q57429.
    AddReverseMultiplicationProblems(f);
}
