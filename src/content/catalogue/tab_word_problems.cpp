// Tab 应用题: geometry topics and word problems, with 13 counted lists "第i题".
#include "catalogue/generated_nodes.h"
#include "catalogue/node_table.h"
#include "catalogue/tab_builders.h"
#include "window/catalogue_context.h"

namespace {
// Rows 1-26: the geometry root; q58 breaks the image rule (group pair over a counted list).
const NodeRow kGeometry[] = {
    {u"", u"q5800", u"几何题", 4, 4, u"?5800"},
    {u"q5800", u"q57257", u"求面积和体积", 4, 4, u"$57257"},
    {u"q57257", u"q5725701", u"面积和体积的概念", 1, 2, u"$5725701"},
    {u"q57257", u"q5725702", u"求正方形面积", 1, 2, u"$5725702"},
    {u"q57257", u"q5725716", u"求正方形边长", 1, 2, u"$5725716"},
    {u"q57257", u"q5725703", u"求长方形面积", 1, 2, u"$5725703"},
    {u"q57257", u"q5725718", u"求长方形周长", 1, 2, u"$5725718"},
    {u"q57257", u"q5725704", u"求梯形面积", 1, 2, u"$5725704"},
    {u"q57257", u"q5725705", u"求平行四边形面积", 1, 2, u"$5725705"},
    {u"q57257", u"q5725706", u"求三角形面积", 1, 2, u"$5725706"},
    {u"q57257", u"q5725717", u"求三角形的高", 1, 2, u"$5725717"},
    {u"q57257", u"q5725719", u"求圆的周长", 1, 2, u"$5725719"},
    {u"q57257", u"q5725707", u"求圆形面积", 1, 2, u"$5725707"},
    {u"q57257", u"q5725708", u"求扇形面积", 1, 2, u"$5725708"},
    {u"q57257", u"q5725720", u"求扇形的周长", 1, 2, u"$5725720"},
    {u"q57257", u"q5725709", u"求正方体体积", 1, 2, u"$5725709"},
    {u"q57257", u"q5725721", u"求正方体的表面积", 1, 2, u"$5725721"},
    {u"q57257", u"q5725710", u"求长方体体积", 1, 2, u"$5725710"},
    {u"q57257", u"q5725722", u"求长方体的表面积", 1, 2, u"$5725722"},
    {u"q57257", u"q5725711", u"求圆柱体体积", 1, 2, u"$5725711"},
    {u"q57257", u"q5725712", u"求圆锥体体积", 1, 2, u"$5725712"},
    {u"q57257", u"q5725713", u"求圆柱体表面积", 1, 2, u"$5725713"},
    {u"q57257", u"q5725723", u"求组合体的表面积", 1, 2, u"$5725723"},
    {u"q57257", u"q5725714", u"面积单位转换", 1, 2, u"$5725714"},
    {u"q57257", u"q5725715", u"体积单位转换", 1, 2, u"$5725715"},
    {u"q5800", u"q58", u"几何应用题", 4, 4, u"?3"},
};

// Rows 27-30: the word-problem template pages; their tags do not repeat the keys.
const NodeRow kLowerGrades[] = {
    {u"", u"q5", u"低年级应用题", 4, 4, u"?0"},
    {u"q5", u"q57", u"一年级", 1, 2, u"?7"},
    {u"q5", u"q56", u"二年级", 1, 2, u"?6"},
    {u"q5", u"q55", u"三年级", 1, 2, u"?9"},
};

const NodeRow kUpperGradesRoot[] = {{u"", u"q5585", u"高年级应用题练习详解", 4, 4, u"#5585"}};
const NodeRow kKindsRoot[] = {{u"", u"q683", u"小学高年级数学应用题归类讲解", 4, 4, u"?683"}};

// A node with its counted list: entries keyStem + suffix, "第i题", tagStem + suffix.
struct CountedList {
    NodeRow node;
    int count;
    int width;
};

const CountedList kUpperGrades[] = {
    {{u"q5585", u"q558501", u"四年级", 1, 2, u"#558501"}, 37, 3},
    {{u"q5585", u"q558502", u"五年级", 1, 2, u"#558502"}, 34, 3},
    {{u"q5585", u"q558503", u"六年级", 1, 2, u"#558503"}, 46, 3},
};

// There is no kind q68305.
const CountedList kKinds[] = {
    {{u"q683", u"q68301", u"百分数", 1, 2, u"#68301"}, 7, 2},
    {{u"q683", u"q68302", u"利息和折扣", 1, 2, u"#68302"}, 9, 2},
    {{u"q683", u"q68303", u"方程解复杂百分数问题", 1, 2, u"#68303"}, 7, 2},
    {{u"q683", u"q68304", u"面积和体积", 1, 2, u"#68304"}, 9, 2},
    {{u"q683", u"q68306", u"比例问题", 1, 2, u"#68306"}, 5, 2},
    {{u"q683", u"q68307", u"比例尺", 1, 2, u"#68307"}, 6, 2},
    {{u"q683", u"q68308", u"正比例和反比例", 1, 2, u"#68308"}, 9, 2},
    {{u"q683", u"q68309", u"解决问题的策略题", 1, 2, u"#68309"}, 7, 2},
    {{u"q683", u"q68310", u"统计", 1, 2, u"#68310"}, 12, 2},
};

void addWithList(TreeView& t, const CountedList& l)
{
    AddRows(t, &l.node, 1);
    const QString key = QString::fromUtf16(l.node.key);
    AddCountedList(t, key, key, QString::fromUtf16(l.node.tag), l.count, l.width);
}
} // namespace

void BuildWordProblemTab(const CatalogueContext& f)
{
    TreeView& t = f.tree;
    AddRows(t, kGeometry);
    ExpandKeys(t, {u"q5800"});
    // The geometry problems hang under q58 but are keyed after the root q5800.
    AddCountedList(t, QStringLiteral("q58"), QStringLiteral("q5800"), QStringLiteral("#5800"), 34, 3);
    AddRows(t, kLowerGrades);
    ExpandKeys(t, {u"q5"});
    AddRows(t, kUpperGradesRoot);
    for (const CountedList& l : kUpperGrades) addWithList(t, l);
    ExpandKeys(t, {u"q5585"});
    AddRows(t, kKindsRoot);
    for (const CountedList& l : kKinds) addWithList(t, l);
    // Opened once its kinds exist, so it shows open like the other roots.
    ExpandKeys(t, {u"q683"});
}
