#include "catalogue/tab_builders.h"
#include "catalogue/tabs.h"
#include "common/main_window_state.h"

#include <functional>
#include <vector>

// Caption -> builder of every tab but 加减乘除, in the tab switch's test order.
const std::vector<std::pair<QString, std::function<void(MainWindowState&)>>>& TabBuilders()
{
    static const std::vector<std::pair<QString, std::function<void(MainWindowState&)>>> builders = {
        {QStringLiteral("时间转换"), BuildTimeTab},
        {QStringLiteral("规律运算"), BuildPatternTab},
        {QStringLiteral("小数计算"), BuildDecimalTab},
        {QStringLiteral("分数和比例"), BuildFractionTab},
        {QStringLiteral("基础概念"), BuildConceptTab},
        {QStringLiteral("同步教学"), BuildSyncTeachingTab},
        {QStringLiteral("约数和倍数"), BuildDivisorTab},
        {QStringLiteral("四则运算"), BuildArithmeticTab},
        {QStringLiteral("数学游戏"), BuildGamesTab},
        {QStringLiteral("应用题"), BuildWordProblemTab},
        {QStringLiteral("智力题"), BuildPuzzleTab},
        {QStringLiteral("讲座和故事"), BuildLectureTab},
        {QStringLiteral("各年级试卷"), BuildGradePaperTab},
        {QStringLiteral("学习奥数"), BuildOlympiadStudyTab},
        {QStringLiteral("奥数试卷"), BuildOlympiadPaperTab},
    };
    return builders;
}
