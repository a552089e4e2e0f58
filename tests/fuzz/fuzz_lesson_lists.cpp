// The list files beside the program: a grade's lesson list read into the tree of its
// tab, and a lesson-list file's entries with their titles.
#include "fuzz_program.h"

#include "catalogue/lesson_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TestProgram& p = FuzzProgram();
    const QByteArray bytes = FuzzBytes(data, size);
    WriteProgramFile(p, QStringLiteral("1.txt"), bytes);
    WriteProgramFile(p, QStringLiteral("zimu/tk.txt"), bytes);
    MainWindowState& f = *p.state;
    const QStringList entries = lessonlist::ReadEntries(f.folder, QStringLiteral("\\zimu\\tk.txt"));
    for (const QString& e : entries) (void)lessonlist::Title(e);
    (void)lessonlist::NumberedLines(entries, 999);
    static const int syncTab = f.tabs.captions().indexOf(QStringLiteral("同步教学"));
    f.tabs.select(syncTab);
    f.onTabClicked();
    p.loader->processPending();
    return 0;
}
