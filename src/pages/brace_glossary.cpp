#include "pages/brace_blocks.h"
#include "pages/glossary_pages.h"

void GlossaryKinds(MainWindowState& f, long code, TreeNode* node, QString& page)
{
    (void)node;
    if (IsGlossaryCode(code)) LoadGlossary(f, code);
    else if (IsGlossaryEntryCode(code)) page = GlossaryEntryPage(f, code);
}
