#pragma once
// The program in the real window on a copy of the built program folder (or on a folder
// given), driven by script lines as the driver drives it.
#include "app/shell/main_window.h"
#include "driver_host.h"
#include "gui_host_window.h"
#include "script_runner.h"
#include "script_ui.h"
#include "support/program_copy.h"

#include <QString>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>

template <typename Ui = ScriptUi>
struct ScriptedWindow {
    explicit ScriptedWindow(const QString& folder = QString())
    {
        if (folder.isEmpty()) CopyProgramFolder(QStringLiteral(TAVORIN_PROGRAM_DIR), dir.path());
        path = folder.isEmpty() ? dir.path() : folder;
        host = MakeGuiHost(path, ui);
        runner = std::make_unique<ScriptRunner>(*host, ui, out);
    }
    GuiHost& gui() { return static_cast<GuiHost&>(*host); }
    MainWindowState& state() { return host->state(); }
    MainWindow& window() { return gui().window(); }
    // Runs script lines; returns what they printed.
    QString run(const QString& lines)
    {
        output.clear();
        for (const QString& line : lines.split(QLatin1Char('\n'))) runner->run(line);
        return output;
    }

    QTemporaryDir dir;
    QString path;
    Ui ui;
    std::unique_ptr<DriverHost> host;
    QString output;
    QTextStream out{&output};
    std::unique_ptr<ScriptRunner> runner;
};
