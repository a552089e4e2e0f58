#include "pages/brace_blocks.h"
#include "pages/lesson_pages.h"
#include "pages/lesson_summaries.h"

// The lessons of 同步教学 and the knowledge-point summaries of each half-year.
void LessonKinds(MainWindowState& f, long code, TreeNode* node, QString& page)
{
    if (code == 5222) page = SummaryIndexPage(f);
    else if (IsHalfYearCode(code)) page = HalfYearPage(f, code);
    else if (code == 5333) page = SyncTeachingIntroPage(f);
    else if (code >= 533302 && code <= 533307) page = GradeLessonsPage(f, int(code - 533301));
    else if (IsLessonCode(code)) page = LessonPage(f, code, node);
}
