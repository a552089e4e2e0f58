// The settings store as a file: the program starts up on whatever it holds. The panes
// get no loader, so a host read from the file is never dialled.
#include "fuzz_program.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TestProgram& p = FuzzProgram();
    // A new name each time: the settings store caches files by name.
    static int run = 0;
    const QString name = QStringLiteral("fuzz-settings-%1.ini").arg(++run);
    WriteProgramFile(p, name, FuzzBytes(data, size));
    {
        QueuedUi ui;
        MainWindowState f(p.dir.path(), ui, std::make_unique<SettingsStore>(p.dir.filePath(name)));
        f.load();
        (void)f.webHost();
    }
    QFile::remove(p.dir.filePath(name));
    return 0;
}
