// A record of the history folder opened from the record list, as the child does.
#include "fuzz_program.h"
#include "support/elements.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TestProgram& p = FuzzProgram();
    WriteProgramFile(p, QStringLiteral("history/1月2日__数的认识__数一数__100__7 8.htm"), FuzzBytes(data, size));
    MainWindowState& f = *p.state;
    f.onToolbarButton(QStringLiteral("w14"));
    p.loader->processPending();
    dom::Node* link = FirstElementNamed(f.mainPane.document()->body(), QStringLiteral("a"));
    if (!link) return 0;
    f.pageMouseDown(link);
    p.loader->processPending();
    f.pageMouseUp(link);
    p.loader->processPending();
    f.pageClick(link);
    p.loader->processPending();
    (void)f.mainPane.document()->body()->innerText();
    return 0;
}
