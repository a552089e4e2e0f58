// Storing one medal with 10, 1,000 and 10,000 medals already in the settings file: the
// file is read again under its lock, the medal added and the file saved.
#include "qt_benchmark_main.h"
#include "bench_support.h"
#include "marking/awards.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <utility>
#include <vector>

namespace {
void StoreOneMedal(benchmark::State& state)
{
    QTemporaryDir tmp;
    SilentUi ui;
    const QString ini = tmp.filePath(QStringLiteral("s.ini"));
    {
        SettingsStore store(ini);
        std::vector<std::pair<QString, QString>> medals;
        for (long k = 1; k <= state.range(0); ++k)
            medals.emplace_back(QStringLiteral("第%1个").arg(k), QStringLiteral("加法/10以内加法-->用时%1秒！-->2026/12/12").arg(k % 60));
        medals.emplace_back(QStringLiteral("num"), QString::number(state.range(0)));
        store.saveSettings(QStringLiteral("jb"), medals);
    }
    MainWindowState f(tmp.path(), ui, std::make_unique<SettingsStore>(ini));
    f.session.awardCount = state.range(0);
    for (auto _ : state) marking::StoreMedal(f, QStringLiteral("加法/10以内加法-->用时21秒！-->2026/12/12"));
    state.counters["medals"] = static_cast<double>(state.range(0));
}
BENCHMARK(StoreOneMedal)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
} // namespace

TAVORIN_QT_BENCHMARK_MAIN()
