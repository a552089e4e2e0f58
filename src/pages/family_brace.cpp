#include "pages/brace_blocks.h"
#include "pages/families.h"

QString BracePage(MainWindowState& f, long code, TreeNode* node)
{
    QString page;
    LevelGameKinds(f, code, node, page);
    ExpressionKinds(f, code, node, page);
    NumberTheoryKinds(f, code, node, page);
    LessonKinds(f, code, node, page);
    FractionKinds(f, code, node, page);
    GlossaryKinds(f, code, node, page);
    return page;
}
