// The record list (纪录) with 1,000, 10,000 and 50,000 records: the toolbar click in the
// core, from listing the folder to the page written into the pane's mirror.
#include "shell/main_window_state.h"
#include "bench_support.h"
#include "marking/history_list.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
void fillHistory(const QString& folder, int records)
{
    QDir().mkpath(folder);
    for (int i = 0; i < records; ++i) {
        QFile file(QDir(folder).filePath(QStringLiteral("%1月%2日__加法__100以内加法__%3__%4.htm").arg(i % 12 + 1).arg(i % 28 + 1).arg(i % 101).arg(i)));
        file.open(QIODevice::WriteOnly);
    }
}

void HistoryListShown(benchmark::State& state)
{
    QTemporaryDir dir;
    SilentUi ui;
    MainWindowState f(dir.path(), ui, std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("settings.ini"))));
    fillHistory(dir.filePath(QStringLiteral("history")), static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // From another page, as a child comes to the list; the list shown before is freed
        // at the action after the one that replaced it.
        state.PauseTiming();
        f.onToolbarButton(QStringLiteral("w7"));
        f.onToolbarButton(QStringLiteral("w7"));
        state.ResumeTiming();
        f.onToolbarButton(QStringLiteral("w14"));
    }
    state.counters["records"] = static_cast<double>(state.range(0));
}
BENCHMARK(HistoryListShown)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// Building the page text alone.
void HistoryListText(benchmark::State& state)
{
    QTemporaryDir dir;
    SilentUi ui;
    MainWindowState f(dir.path(), ui, std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("settings.ini"))));
    fillHistory(dir.filePath(QStringLiteral("history")), static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(BuildHistoryList(f));
}
BENCHMARK(HistoryListText)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
// Listing the folder alone.
void HistoryFolderListing(benchmark::State& state)
{
    QTemporaryDir dir;
    SilentUi ui;
    MainWindowState f(dir.path(), ui, std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("settings.ini"))));
    fillHistory(dir.filePath(QStringLiteral("history")), static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(marking::HistoryFiles(f));
}
BENCHMARK(HistoryFolderListing)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
