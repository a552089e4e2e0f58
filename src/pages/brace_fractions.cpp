#include "pages/brace_blocks.h"
#include "pages/fraction_complex.h"
#include "pages/fraction_page.h"

void FractionKinds(MainWindowState& f, long code, TreeNode* node, QString& page)
{
    (void)node;
    if (code >= 5002 && code <= 5025) page = FractionPage(f, code);
    else if (code == 5026) page = ComplexFractionExamples();
    else if (code == 5027) page = ComplexFractionPaper(f);
}
