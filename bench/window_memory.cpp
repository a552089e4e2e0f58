// Memory of the real window over a long session on one tab: the resident memory of the
// program and all its web processes summed, after 10, 100 and 1,000 pages of 100以内加法
// (q13, 10 problems a page as the program starts, or as many as the third argument says).
// Prints one line per point: "pages N rss_mb M renderer_mb R rested_rss_mb M2
// rested_renderer_mb R2", the rested figures after the second argument's milliseconds
// (10 s) without a click. The first argument is the last page (1,000). With --mixed, the
// pages are the leaves of 学习奥数 in turn instead: lessons read from their files (written over
// the document in view) and problems the program writes.
#include "shell/main_window_state.h"
#include "gui_host.h"
#include "gui_host_window.h"
#include "script_runner.h"
#include "script_ui.h"
#include "app/shell/main_window.h"
#include "support/program_copy.h"
#include "window_probe.h"

#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    PrepareRealWindowBench();
    QApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    const bool mixed = arguments.removeAll(QStringLiteral("--mixed")) > 0;
    const int last = arguments.size() > 1 ? std::max(10, arguments[1].toInt()) : 1000;
    const int restMs = arguments.size() > 2 ? arguments[2].toInt() : 10000;
    StartedWindow started;
    auto& host = started.host;
    MainWindowState& state = started.state();
    TreeNode* leaf = state.tree.item(QStringLiteral("q13"));
    if (arguments.size() > 3) state.options.problemCount = arguments[3].toInt();
    state.tree.select(leaf);
    host->settle();
    std::vector<QString> lessons;
    if (mixed) {
        started.run(QStringLiteral("tab 学习奥数"));
        for (const auto& n : state.tree.nodes())
            if (n->children.empty()) lessons.push_back(n->key);
        if (lessons.empty()) return 1;
    }
    int pages = 0;
    std::vector<int> points;
    for (const int point : {10, 100, 1000})
        if (point <= last) points.push_back(point);
    if (points.back() != last) points.push_back(last);
    for (const int point : points) {
        for (; pages < point; ++pages) {
            if (mixed) {
                TreeNode* lesson = state.tree.item(lessons[pages % lessons.size()]);
                state.tree.select(lesson);
                state.onNodeClicked(lesson);
            } else {
                state.onNodeClicked(leaf);
            }
            host->settle();
        }
        // What a user would see a moment later: the view has painted the last page.
        WaitForPaint(static_cast<GuiHost&>(*host).window());
        const ProcessMemory m = MemoryOfProcessTree(QCoreApplication::applicationPid());
        // And after a rest such as a child takes over a page, in which the engine collects
        // what the pages left behind.
        GuiHost::waitFor([] { return false; }, restMs);
        const ProcessMemory rested = MemoryOfProcessTree(QCoreApplication::applicationPid());
        std::printf("pages %d rss_mb %.1f renderer_mb %.1f rested_rss_mb %.1f rested_renderer_mb %.1f\n", point, m.totalMb,
                    m.largestChildMb, rested.totalMb, rested.largestChildMb);
        std::fflush(stdout);
    }
    return 0;
}
