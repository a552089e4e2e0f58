// The record list built from whatever names the history folder holds: each line of
// the input names one record file.
#include "fuzz_program.h"

#include "marking/history_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TestProgram& p = FuzzProgram();
    QDir history(p.dir.filePath(QStringLiteral("history")));
    history.removeRecursively();
    QDir().mkpath(history.path());
    const QStringList names = QString::fromUtf8(FuzzBytes(data, size)).split(QLatin1Char('\n'));
    for (QString name : names.mid(0, 50)) {
        // A file name can hold neither a separator nor a NUL.
        name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QChar(0), QLatin1Char('_'));
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) continue;
        QFile file(history.filePath(name.left(80)));
        if (file.open(QIODevice::WriteOnly)) file.write("<b>1</b>");
    }
    MainWindowState& f = *p.state;
    for (const QString& name : marking::HistoryFiles(f)) (void)marking::HistoryLabel(name);
    f.onToolbarButton(QStringLiteral("w14"));
    p.loader->processPending();
    (void)f.mainPane.document()->body()->innerText();
    return 0;
}
