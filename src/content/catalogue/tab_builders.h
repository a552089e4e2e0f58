#pragma once
// The tab switch's builders, one per caption, and the branch builders they call.
struct CatalogueContext;

void BuildTimeTab(const CatalogueContext& f);            // 时间转换
void BuildPatternTab(const CatalogueContext& f);         // 规律运算
void BuildDecimalTab(const CatalogueContext& f);                 // 小数计算
void BuildFractionTab(const CatalogueContext& f);        // 分数和比例: AddFractionBranches, then AddRatioAndDecimalBranches
void BuildConceptTab(const CatalogueContext& f);         // 基础概念: AddConceptBranches, then its own list
void BuildSyncTeachingTab(const CatalogueContext& f);    // 同步教学
void BuildDivisorTab(const CatalogueContext& f);         // 约数和倍数
void BuildArithmeticTab(const CatalogueContext& f);      // 四则运算
void BuildGamesTab(const CatalogueContext& f);           // 数学游戏, then AddReverseMultiplicationProblems
void BuildWordProblemTab(const CatalogueContext& f);     // 应用题
void BuildPuzzleTab(const CatalogueContext& f);          // 智力题, then AddBrainTeasers
void BuildLectureTab(const CatalogueContext& f);         // 讲座和故事
void BuildGradePaperTab(const CatalogueContext& f);      // 各年级试卷: AddGradePapers
void BuildOlympiadStudyTab(const CatalogueContext& f);   // 学习奥数: AddOlympiadTopics, AddOlympiadGradeLessons, then its own list
void BuildOlympiadPaperTab(const CatalogueContext& f);   // 奥数试卷: AddOlympiadPapers, then AddOlympiadQuestionBank
