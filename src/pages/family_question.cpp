#include "common/main_window_state.h"
#include "common/page_grammar.h"
#include "pages/brain_gym.h"
#include "pages/families.h"
#include "pages/geometry_text_pages.h"
#include "pages/puzzle_texts.h"
#include "pages/word_problem_page.h"

// The "?" family. Its tests are independent and run in this order; every page of a
// code with two or more digits, and of 标准智力测试题 (2), ends with the 查看答案 button.
QString QuestionPage(MainWindowState& f, long code, TreeNode* node)
{
    QString page;
    if (code == 7 || code == 6 || code == 9) page = WordProblemPage(f, code);
    if (code == 5 && !f.texts.brainGymLoaded) LoadBrainGym(f);
    if (IsBrainGymStoryCode(code)) page = BrainGymStoryPage(f, code, node);
    if (code >= 11 && code <= 78) page = PuzzleText(code);
    if (code >= 801 && code <= 808) page = GeometryText(code);
    if (code == 2 || code == 683) page = PuzzleIntroPage(code);
    if (code >= 10 || code == 2) page += page::kFinishShowBreak + page::kBreak2;
    return page;
}
