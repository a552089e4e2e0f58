#pragma once
// What the real-window benchmarks read: when the main web view has painted, and the
// resident memory of the program with all its web processes.
#include "gui_host_window.h"
#include "support/scripted_window.h"
#include "frame_clock.h"
#include "app/shell/main_window.h"
#include "app/web/pane_bridge.h"

#include <QDir>
#include <QFile>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <map>
#include <vector>

// The environment of every real-window benchmark: call it before the QApplication.
inline void PrepareRealWindowBench()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    PrepareGuiHost();
}

// The real window on a copy of the program folder, started with the advanced user logged in.
struct StartedWindow : ScriptedWindow<> {
    explicit StartedWindow(const QString& folder = QString()) : ScriptedWindow(folder)
    {
        run(QStringLiteral("window Form2 set Text2=947 click Command2\nstart"));
    }
};

// Runs the event loop until the window is idle, then until the main view has painted a
// frame after that; returns the wall-clock time of that frame (0 on time-out).
inline double WaitForPaint(MainWindow& window, int timeoutMs = 20000)
{
    GuiHost::waitFor([&] { return window.idle(); }, timeoutMs);
    return PaintedAfter(window.mainPane().view()->page(), QString(), timeoutMs);
}

struct ProcessMemory {
    double totalMb = 0;        // the process and all its descendants
    double largestChildMb = 0; // the biggest descendant (the page's renderer)
    int processes = 0;
};

inline double RssMb(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

inline ProcessMemory MemoryOfProcessTree(qint64 root)
{
    std::map<qint64, std::vector<qint64>> children;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        if (!ok) continue;
        QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray stat = f.readAll();
        const QList<QByteArray> rest = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (rest.size() > 1) children[rest[1].toLongLong()].push_back(pid);
    }
    ProcessMemory m;
    std::vector<qint64> todo{root};
    while (!todo.empty()) {
        const qint64 pid = todo.back();
        todo.pop_back();
        const double mb = RssMb(pid);
        m.totalMb += mb;
        ++m.processes;
        if (pid != root) m.largestChildMb = std::max(m.largestChildMb, mb);
        for (qint64 c : children[pid]) todo.push_back(c);
    }
    return m;
}
