// Page generation of the money, unit, figure and factorisation topics at 50 problems,
// and the "$" dispatch on its longest road.
#include "qt_benchmark_main.h"
#include "shell/main_window_state.h"
#include "bench_support.h"
#include "pages/exercise_kind.h"
#include "pages/node_tag.h"
#include "platform/modal_window.h"
#include "topics/topics.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// Times page generation for several topic generators, each called with a MainWindowState set to 50
// problems a page. The state is built once per benchmark run, outside the timed loop.
// state.range(0) supplies the page code, so every Arg below registers a separate run.
template <auto Generator>
void Page(benchmark::State& state)
{
    QTemporaryDir tmp;
    SilentUi ui;
    MainWindowState f(QStringLiteral(TAVORIN_PROGRAM_DIR), ui, std::make_unique<SettingsStore>(tmp.filePath(QStringLiteral("s.ini"))));
    f.options.problemCount = 50;
    const long code = static_cast<long>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(Generator(f, code));
}

// Wraps DrawPage with the '$' kind in the (state, code) shape the Page template calls, so it
// registers like the topic generators.
QString Dollar(MainWindowState& f, long code) { return exercise::DrawPage(f, u'$', code, nullptr); }

BENCHMARK(Page<&MoneyPage>)->Arg(7899703)->Arg(7899707)->Unit(benchmark::kMicrosecond);
BENCHMARK(Page<&UnitConversionPage>)->Arg(8794601)->Arg(8794608)->Unit(benchmark::kMicrosecond);
BENCHMARK(Page<&FigureMeasuresPage>)->Arg(5725703)->Arg(5725708)->Arg(5725713)->Unit(benchmark::kMicrosecond);
BENCHMARK(Page<&PrimeFactorisationPage>)->Arg(8888702)->Arg(8888704)->Unit(benchmark::kMicrosecond);
BENCHMARK(Page<&Dollar>)->Arg(74)->Arg(78)->Arg(5725723)->Unit(benchmark::kMicrosecond);
} // namespace

TAVORIN_QT_BENCHMARK_MAIN()
