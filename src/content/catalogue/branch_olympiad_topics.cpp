// AddOlympiadTopics: olympiad topics in four groups under the root 学习奥数.
#include "catalogue/branch_builders.h"
#include "catalogue/generated_nodes.h"
#include "window/catalogue_context.h"

#include <initializer_list>

namespace {
// Group n has the key "q" n "29900"; its topics "q" n "299" and their two-digit place.
struct TopicGroup {
    int number;
    const char16_t* text;
    std::initializer_list<const char16_t*> topics;
};

const TopicGroup kGroups[] = {
    {1, u"基础知识",
     {u"归一问题", u"归总问题", u"和差问题", u"和倍问题", u"差倍问题", u"植树问题", u"年龄问题", u"盈亏问题",
      u"周期问题", u"鸡兔同笼", u"方阵问题", u"抽屉原理", u"容斥原理", u"逻辑推理", u"数字迷", u"等差数列",
      u"一笔画", u"加法乘法原理", u"排列与组合", u"商品利润", u"存款利率", u"浓度问题", u"工程问题", u"正反比例",
      u"牛吃草问题"}},
    {2, u"数论知识",
     {u"定义新运算", u"约数和陪数", u"奇数和偶数", u"质数与合数", u"平均数", u"整数进制", u"数的整除",
      u"余数与同余", u"高斯取整", u"不定方程"}},
    {3, u"图形知识", {u"几何计数", u"周长与面积", u"长方体正方体", u"体积与表面积", u"阴影直线型面积"}},
    {4, u"行程问题", {u"相遇问题", u"追及问题", u"火车过桥", u"流水行船", u"时钟问题", u"发车间隔"}},
};
} // namespace

void AddOlympiadTopics(const CatalogueContext& f)
{
    TreeView& t = f.tree;
    const QString root = QStringLiteral("q299");
    t.add({}, root, QStringLiteral("学习奥数"), 4, 4).tag = QStringLiteral("#299");
    for (const TopicGroup& g : kGroups) {
        const QString stem = QString::number(g.number) + QStringLiteral("299");
        const QString groupKey = QLatin1Char('q') + stem + QStringLiteral("00");
        t.add(root, groupKey, QString::fromUtf16(g.text), 4, 4).tag = QLatin1Char('#') + groupKey.mid(1);
        int place = 0;
        for (const char16_t* topic : g.topics) {
            const QString digits = stem + NodeNumberSuffix(++place, 2);
            t.add(groupKey, QLatin1Char('q') + digits, QString::fromUtf16(topic), 1, 2).tag = QLatin1Char('#') + digits;
        }
    }
    t.setExpanded(t.item(root), true);
}
