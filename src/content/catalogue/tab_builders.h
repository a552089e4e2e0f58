#pragma once
// The tab switch's builders, one per caption, and the branch builders they call.
class MainWindowState;

void BuildTimeTab(MainWindowState& f);            // 时间转换
void BuildPatternTab(MainWindowState& f);         // 规律运算
void BuildDecimalTab(MainWindowState& f);                 // 小数计算
void BuildFractionTab(MainWindowState& f);        // 分数和比例: AddFractionBranches, then AddRatioAndDecimalBranches
void BuildConceptTab(MainWindowState& f);         // 基础概念: AddConceptBranches, then its own list
void BuildSyncTeachingTab(MainWindowState& f);    // 同步教学
void BuildDivisorTab(MainWindowState& f);         // 约数和倍数
void BuildArithmeticTab(MainWindowState& f);      // 四则运算
void BuildGamesTab(MainWindowState& f);           // 数学游戏, then AddReverseMultiplicationProblems
void BuildWordProblemTab(MainWindowState& f);     // 应用题
void BuildPuzzleTab(MainWindowState& f);          // 智力题, then AddBrainTeasers
void BuildLectureTab(MainWindowState& f);         // 讲座和故事
void BuildGradePaperTab(MainWindowState& f);      // 各年级试卷: AddGradePapers
void BuildOlympiadStudyTab(MainWindowState& f);   // 学习奥数: AddOlympiadTopics, AddOlympiadGradeLessons, then its own list
void BuildOlympiadPaperTab(MainWindowState& f);   // 奥数试卷: AddOlympiadPapers, then AddOlympiadQuestionBank
