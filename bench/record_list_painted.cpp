#include <QDateTime>
// The record list (纪录) in the real window: from the toolbar click to the first frame the
// web view has painted after it, for 1,000, 10,000 and 50,000 records. Prints one line per
// size: "records N median_ms M".
#include "shell/main_window_state.h"
#include "gui_host.h"
#include "gui_host_window.h"
#include "script_runner.h"
#include "script_ui.h"
#include "app/shell/main_window.h"
#include "support/program_copy.h"
#include "app/web/pane_bridge.h"
#include "window_probe.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
QVariant js(QWebEngineView* view, const QString& code)
{
    QVariant result;
    bool done = false;
    view->page()->runJavaScript(code, [&](const QVariant& r) {
        result = r;
        done = true;
    });
    GuiHost::waitFor([&] { return done; }, 10000);
    return result;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
} // namespace

int main(int argc, char** argv)
{
    PrepareRealWindowBench();
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    for (const int records : {1000, 10000, 50000}) {
        QTemporaryDir dir;
        CopyProgramFolder(QStringLiteral(TAVORIN_PROGRAM_DIR), dir.path());
        QDir history(dir.filePath(QStringLiteral("history")));
        history.mkpath(QStringLiteral("."));
        for (int i = 0; i < records; ++i)
            QFile(history.filePath(QStringLiteral("%1月%2日__加法__100以内加法__%3__%4.htm").arg(i % 12 + 1).arg(i % 28 + 1).arg(i % 101).arg(i)))
                .open(QIODevice::WriteOnly);
        StartedWindow started(dir.path());
        auto& host = started.host;
        auto& runner = *started.runner;
        GuiHost& gui = started.gui();
        PaneBridge& pane = gui.window().mainPane();
        QWebEngineView* view = pane.view();
        std::vector<double> ms;
        for (int run = 0; run < runs; ++run) {
            // From another page, as a child comes to the list; the list shown before is
            // freed at the action after the one that replaced it.
            runner.run(QStringLiteral("toolbar w7"));
            runner.run(QStringLiteral("toolbar w7"));
            js(view, QStringLiteral("window.__painted = 0"));
            const qint64 clickedAt = QDateTime::currentMSecsSinceEpoch();
            host->state().onToolbarButton(QStringLiteral("w14"));
            // The list's write goes to the view on the next turn of the event loop; the
            // probe queued behind it marks the first frame painted after it.
            QCoreApplication::processEvents();
            // The probe notes the wall-clock time; reading it later costs nothing of the figure.
            view->page()->runJavaScript(QStringLiteral("requestAnimationFrame(() => setTimeout(() => { window.__painted = Date.now(); }))"));
            qint64 paintedAt = 0;
            GuiHost::waitFor([&] { return (paintedAt = js(view, QStringLiteral("window.__painted")).toLongLong()) > 0; }, 20000);
            ms.push_back(double(paintedAt - clickedAt));
        }
        std::printf("records %d median_ms %.1f\n", records, median(ms));
        std::fflush(stdout);
    }
    return 0;
}
