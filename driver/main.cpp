// tavorin-driver: runs the program from a script on standard input.
#include "shell/main_window_state.h"
#include "headless_host.h"
#include "gui_host.h"
#include "script_runner.h"
#include "script_ui.h"

#include <QApplication>
#include <QGuiApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace {
// Copies the program folder so a run never writes into the build's own one.
bool copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString rel = QDir(from).relativeFilePath(src);
        const QString dst = QDir(to).filePath(rel);
        QDir().mkpath(QFileInfo(dst).absolutePath());
        std::error_code ec;
        std::filesystem::copy_file(src.toStdString(), dst.toStdString(), std::filesystem::copy_options::overwrite_existing, ec);
        if (ec) return false;
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    bool gui = false;
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]) == "--gui") gui = true;
    if (gui) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    std::unique_ptr<QCoreApplication> app;
    if (gui) {
        PrepareGuiHost();
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        // No window is shown headless; printing still lays out text, which takes fonts.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    }

    QString dir;
    const QStringList args = app->arguments();
    for (int i = 1; i < args.size(); ++i)
        if (args[i] == QLatin1String("--dir") && i + 1 < args.size()) dir = args[++i];
    QTemporaryDir temp;
    if (dir.isEmpty()) {
        dir = temp.path();
        if (!copyTree(QCoreApplication::applicationDirPath(), dir)) {
            std::fprintf(stderr, "error: cannot copy the program folder\n");
            return 1;
        }
    }

    ScriptUi ui;
    std::unique_ptr<DriverHost> host;
    if (gui) host = MakeGuiHost(dir, ui);
    else host = std::make_unique<HeadlessHost>(dir, ui);
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    if (!host) {
        out << "error: no window can be shown here\n";
        return 1;
    }
    ScriptRunner runner(*host, ui, out);
    QTextStream in(stdin);
    in.setEncoding(QStringConverter::Utf8);
    QString line;
    while (in.readLineInto(&line)) runner.run(line);
    return 0;
}
