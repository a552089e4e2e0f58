#pragma once
// Branch builders that the tab builders call; each adds its own roots after the nodes
// already in the tree.
struct CatalogueContext;

void AddFractionBranches(const CatalogueContext& f);          // 分数
void AddRatioAndDecimalBranches(const CatalogueContext& f);          // 比和比例, 分数变小数
void AddConceptBranches(const CatalogueContext& f);   // 基础知识, 判断题, 小学英语
void AddReverseMultiplicationProblems(const CatalogueContext& f);  // 乘法口诀倒算题
void AddBrainTeasers(const CatalogueContext& f);        // the 68 brain teasers under q51
void AddGradePapers(const CatalogueContext& f);     // 考试试卷, 小升初试卷
void AddOlympiadTopics(const CatalogueContext& f);     // 学习奥数 by topic
void AddOlympiadGradeLessons(const CatalogueContext& f);     // 按年级分类学习奥数, from zimu\3..6aoshulesson.txt
void AddOlympiadPapers(const CatalogueContext& f);   // 奥数试卷
void AddOlympiadQuestionBank(const CatalogueContext& f);         // 小学奥数专题练习题库, from zimu\tk.txt
