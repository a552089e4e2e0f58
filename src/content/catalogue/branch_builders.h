#pragma once
// Branch builders that the tab builders call; each adds its own roots after the nodes
// already in the tree.
class MainWindowState;

void AddFractionBranches(MainWindowState& f);          // 分数
void AddRatioAndDecimalBranches(MainWindowState& f);          // 比和比例, 分数变小数
void AddConceptBranches(MainWindowState& f);   // 基础知识, 判断题, 小学英语
void AddReverseMultiplicationProblems(MainWindowState& f);  // 乘法口诀倒算题
void AddBrainTeasers(MainWindowState& f);        // the 68 brain teasers under q51
void AddGradePapers(MainWindowState& f);     // 考试试卷, 小升初试卷
void AddOlympiadTopics(MainWindowState& f);     // 学习奥数 by topic
void AddOlympiadGradeLessons(MainWindowState& f);     // 按年级分类学习奥数, from zimu\3..6aoshulesson.txt
void AddOlympiadPapers(MainWindowState& f);   // 奥数试卷
void AddOlympiadQuestionBank(MainWindowState& f);         // 小学奥数专题练习题库, from zimu\tk.txt
