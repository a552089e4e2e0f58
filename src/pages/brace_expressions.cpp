#include "pages/brace_blocks.h"
#include "pages/expression_page.h"
#include "topics/topics.h"

// Bracketed expressions and the four-number chains.
void ExpressionKinds(MainWindowState& f, long code, TreeNode* node, QString& page)
{
    (void)node;
    if (code >= 9010 && code <= 9023) page = FourNumberChainsPage(f, code);
    const QString expressions = ExpressionPage(f, code);
    if (!expressions.isEmpty()) page = expressions;
}
