// AddBrainTeasers: the 68 brain-teaser titles under 脑力体操 (q51), codes 11 to 78.
#include "catalogue/branch_builders.h"
#include "pages/kind_codes.h"
#include "window/catalogue_context.h"

#include <iterator>

namespace {
constexpr int kFirstCode = 11;
const char16_t* const kTitles[] = {
    u"猫捉老鼠", u"猎人的小屋", u"金山寺大钟", u"猫狗赛跑", u"煎饼",           // 11-15
    u"上楼梯", u"网球", u"汽水瓶", u"称水", u"半个小时",                     // 16-20
    u"最后一分钟", u"蜘蛛的速度", u"车队的分割", u"卖西瓜", u"50枚银元",      // 21-25
    u"握手的人数", u"猜帽子", u"破密码", u"猜扑克", u"调饮料",               // 26-30
    u"十堆味精", u"剪布料", u"666", u"卖鸡蛋", u"毛毛虫爬树",                // 31-35
    u"骑车人和苍蝇", u"旅行者和狗", u"渡过海洋的航行", u"求一个数", u"战士过河", // 36-40
    u"轮船让路", u"分饼干", u"车票上算100", u"多少镜子", u"扔皮球",           // 41-45
    u"剪绳子", u"摸东西", u"男孩是谁", u"摸袜子", u"摸手套",                 // 46-50
    u"打电话", u"剪纸条", u"修铁路", u"牛吃草", u"圣诞节礼物",               // 51-55
    u"跳机", u"打灯泡", u"罚款", u"求和", u"刻字的价格",                     // 56-60
    u"唱针移动了多长", u"多少人要迟到", u"办事", u"生日是几号", u"混合液体",   // 61-65
    u"火车过大桥", u"正方形土地", u"种多少棵树", u"插多少面旗", u"掉鸡蛋",     // 66-70
    u"爸爸今年多少岁", u"小敏比小琴多跳几下", u"分针和时针的夹角", u"分针转动的角度", u"前进的距离", // 71-75
    u"分桃", u"每隔几分钟开出一辆车", u"追草帽",                             // 76-78
};
static_assert(std::size(kTitles) == 68);
} // namespace

void AddBrainTeasers(const CatalogueContext& f)
{
    TreeView& t = f.tree;
    const QString parent = QStringLiteral("q51");
    for (int i = 0; i < static_cast<int>(std::size(kTitles)); ++i) {
        const QString code = QString::number(kFirstCode + i);
        t.add(parent, codes::KeyOf(codes::kPuzzles) + code, QString::fromUtf16(kTitles[i]), 1, 2).tag = QLatin1Char('?') + code;
    }
}
