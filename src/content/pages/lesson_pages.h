#pragma once
// The pages of the tab 同步教学's lessons and of the knowledge-point summaries.
#include <QString>

struct PageContext;
struct TreeNode;
class TreeView;

// 5222: what the summaries are, with the half-years to choose from.
QString SummaryIndexPage(const PageContext& f);
// 522202 .. 522213: the half-year's summary, or a short note when its file is missing.
QString HalfYearPage(const PageContext& f, long code);

// 5333: what the lesson lists are.
QString SyncTeachingIntroPage(const TreeView& tree);
// 533302 .. 533307: the lessons of grade 1 to 6, as the tree holds them.
QString GradeLessonsPage(const TreeView& tree, int grade);
// Nine-digit codes 5333GGKKK: one lesson, its grade, what it teaches and where to practise.
bool IsLessonCode(long code);
QString LessonPage(const PageContext& f, const TreeView& tree, long code, const TreeNode* node);
