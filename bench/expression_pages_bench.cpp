// Page generation of the expression pages and the number-theory drills, the latter at
// 50 problems; the 50-problem 简单分数变小数 page is the slowest road (it runs out of
// fractions and must find that out).
#include "qt_benchmark_main.h"
#include "shell/main_window_state.h"
#include "bench_support.h"
#include "pages/exercise_kind.h"
#include "pages/node_tag.h"
#include "platform/modal_window.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
void Brace(benchmark::State& state)
{
    QTemporaryDir tmp;
    SilentUi ui;
    MainWindowState f(tmp.path(), ui, std::make_unique<SettingsStore>(tmp.filePath(QStringLiteral("s.ini"))));
    f.options.problemCount = 50;
    const long code = static_cast<long>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(exercise::DrawPage(f, u'{', code, nullptr));
}

BENCHMARK(Brace)->Arg(9002)->Arg(9006)->Arg(9009)->Arg(9007)->Unit(benchmark::kMicrosecond);
BENCHMARK(Brace)->Arg(7004)->Arg(8004)->Arg(7597503)->Arg(7697603)->Arg(7697601)->Unit(benchmark::kMicrosecond);
} // namespace

TAVORIN_QT_BENCHMARK_MAIN()
