/*
 * Holds the measure words and finds the one a text begins with.
 */
#include "base/measure_words.h"

#include <algorithm>

namespace answer {

const QStringList& MeasureWords()
{
    // Units of length, area, volume, mass, money, time and angle, then the counting words.
    static const QStringList words = [] {
        QStringList w = QStringLiteral(
                            "平方千米 平方厘米 平方分米 平方毫米 立方厘米 立方分米 平方米 立方米 千米 厘米 分米 毫米 米 "
                            "千克 克 吨 公斤 斤 毫升 升 公顷 亩 万元 元钱 元 角 分钟 分 秒钟 秒 小时 时 天 日 周 星期 月 年 岁 度 ℃ % "
                            "个数 个 人 只 本 辆 张 支 枝 棵 块 条 页 件 台 瓶 盒 箱 袋 朵 头 匹 名 位 套 双 种 道 题 次 倍 "
                            "户 层 间 把 根 颗 粒 片 包 筐 行 组 队 份 段 场 节 杯 碗 桶 下 盆 幅 排 面 筒 束 盏 扇 尾 车 艘 池 万千瓦时 千瓦时")
                            .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Stable sort keeps the listed order among equal lengths while putting longer words first,
        // so the first match in MeasureWordAt is the longest: "分钟后" gives "分钟", not "分".
        std::stable_sort(w.begin(), w.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
        return w;
    }();
    return words;
}

QString MeasureWordAt(QStringView text)
{
    // A linear scan; the first word the text starts with is returned.
    for (const QString& w : MeasureWords())
        if (text.startsWith(w)) return w;
    return QString();
}

} // namespace answer
