/*
 * Keeps the tab table that pairs each caption with its builder. Tabs returns the array as a span,
 * TabCaptions lists the captions in table order, and BuildTabByCaption runs the builder whose
 * caption matches. The 加减乘除 entry wraps BuildBasicOperationsTab so that expansion and selection
 * run after its nodes exist.
 */
#include "catalogue/node_table.h"
#include "catalogue/tab_builders.h"
#include "catalogue/tabs.h"
#include "pages/four_op_pages.h"
#include "window/catalogue_context.h"

namespace {
// 加减乘除 opens with its groups and the level game expanded and 加法 selected.
void buildBasicTab(const CatalogueContext& f)
{
    BuildBasicOperationsTab(f);
    // Expansion runs after the build, because the keys must already be in the tree.
    ExpandKeys(f.tree, {u"q5111", u"q4", u"q3", u"q2", u"q1"});
    // Selecting q1 comes last, once every group exists and is open.
    f.tree.select(f.tree.item(QStringLiteral("q1")));
}

// The array order sets the order TabCaptions returns. With duplicate captions, BuildTabByCaption
// would run only the first match.
const Tab kTabs[] = {
    {QStringLiteral("加减乘除"), buildBasicTab},
    {QStringLiteral("时间转换"), BuildTimeTab},
    {kDecimalTabCaption, BuildDecimalTab},
    {QStringLiteral("规律运算"), BuildPatternTab},
    {QStringLiteral("分数和比例"), BuildFractionTab},
    {QStringLiteral("基础概念"), BuildConceptTab},
    {QStringLiteral("同步教学"), BuildSyncTeachingTab},
    {QStringLiteral("四则运算"), BuildArithmeticTab},
    {QStringLiteral("约数和倍数"), BuildDivisorTab},
    {QStringLiteral("数学游戏"), BuildGamesTab},
    {QStringLiteral("应用题"), BuildWordProblemTab},
    {QStringLiteral("智力题"), BuildPuzzleTab},
    {QStringLiteral("讲座和故事"), BuildLectureTab},
    {QStringLiteral("各年级试卷"), BuildGradePaperTab},
    {QStringLiteral("学习奥数"), BuildOlympiadStudyTab},
    {QStringLiteral("奥数试卷"), BuildOlympiadPaperTab},
};
} // namespace

std::span<const Tab> Tabs() { return kTabs; }

QStringList TabCaptions()
{
    QStringList captions;
    for (const Tab& t : kTabs) captions << t.caption;
    return captions;
}

bool BuildTabByCaption(const CatalogueContext& f, const QString& caption)
{
    // A caption found nowhere builds nothing and returns false.
    for (const Tab& t : kTabs) {
        if (t.caption == caption) {
            t.build(f);
            return true;
        }
    }
    return false;
}
