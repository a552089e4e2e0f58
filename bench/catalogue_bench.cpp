// A tab click rebuilding the largest trees: 应用题 (266 fixed and counted nodes) and
// 学习奥数 (358 nodes, four lesson-list files read on every click).
#include "shell/main_window_state.h"
#include "bench_support.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
void RebuildTab(benchmark::State& state, const QString& caption)
{
    QTemporaryDir tmp;
    SilentUi ui;
    MainWindowState f(QStringLiteral(TAVORIN_PROGRAM_DIR), ui, std::make_unique<SettingsStore>(tmp.filePath(QStringLiteral("s.ini"))));
    f.tabs.select(static_cast<int>(f.tabs.captions().indexOf(caption)));
    for (auto _ : state) {
        f.onTabClicked();
        benchmark::DoNotOptimize(f.tree.count());
    }
    state.counters["nodes"] = f.tree.count();
}

void WordProblemTab(benchmark::State& state) { RebuildTab(state, QStringLiteral("应用题")); }
void OlympiadStudyTab(benchmark::State& state) { RebuildTab(state, QStringLiteral("学习奥数")); }
} // namespace

BENCHMARK(WordProblemTab)->Unit(benchmark::kMicrosecond);
BENCHMARK(OlympiadStudyTab)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
