// Start-up to the first tree, and a node click to the page in the mirror.
#include "qt_benchmark_main.h"
#include "shell/main_window_state.h"
#include "bench_support.h"
#include "platform/headless_loader.h"
#include "platform/modal_window.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// Times two steps of the core without a window. The first builds a MainWindowState on the program
// folder with a headless loader until its first tree is filled. The second is a node click on a
// prepared fifty-problem state. Each StartUp iteration builds everything anew, with settings in a
// temporary file, and processes pending loads so they are counted; DoNotOptimize keeps each result
// from being discarded.
void StartUp(benchmark::State& state)
{
    QTemporaryDir tmp;
    SilentUi ui;
    for (auto _ : state) {
        MainWindowState f(QStringLiteral(TAVORIN_PROGRAM_DIR), ui, std::make_unique<SettingsStore>(tmp.filePath(QStringLiteral("s.ini"))));
        HeadlessLoader loader(f.folder);
        f.mainPane.setLoader(&loader);
        f.load();
        loader.processPending();
        benchmark::DoNotOptimize(f.tree.count());
    }
}
BENCHMARK(StartUp)->Unit(benchmark::kMicrosecond);

void NodeClick(benchmark::State& state)
{
    StartedOnFiftyProblems w;
    for (auto _ : state) {
        w.f.onNodeClicked(w.node);
        benchmark::DoNotOptimize(w.f.mainPane.document()->body());
    }
}
BENCHMARK(NodeClick)->Unit(benchmark::kMicrosecond);
} // namespace

TAVORIN_QT_BENCHMARK_MAIN()
