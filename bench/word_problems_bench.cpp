// Drawing the pages of the "?", "&" and "*" families, and the evaluator they share.
#include "shell/main_window_state.h"
#include "bench_support.h"
#include "pages/expression_eval.h"
#include "pages/exercise_kind.h"
#include "pages/node_tag.h"
#include "platform/modal_window.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// Times page drawing for the '?', '&' and '*' kinds and the expression evaluator they share.
// Program bundles what a MainWindowState needs. The temporary folder and silent UI are declared
// first because f's initializer uses both. Each benchmark builds one Program outside its timed
// loop.
struct Program {
    QTemporaryDir tmp;
    SilentUi ui;
    MainWindowState f{QStringLiteral(TAVORIN_PROGRAM_DIR), ui, std::make_unique<SettingsStore>(tmp.filePath(QStringLiteral("s.ini")))};
};

// Read the grade file, draw ten lines and their numbers, evaluate, build the page.
void WordProblemPage(benchmark::State& state)
{
    Program p;
    // state.range(0), which is 7 or 9, is the page code.
    for (auto _ : state) benchmark::DoNotOptimize(exercise::DrawPage(p.f, u'?', state.range(0), nullptr));
}
BENCHMARK(WordProblemPage)->Arg(7)->Arg(9)->Unit(benchmark::kMicrosecond);

void Evaluate(benchmark::State& state)
{
    // The escaped backslash leaves a single backslash in the string the evaluator reads.
    const QString expr = QStringLiteral("(127+38)*2-45\\4+17 Mod 5");
    for (auto _ : state) {
        bool ok = false;
        benchmark::DoNotOptimize(EvalExpression(expr, &ok));
    }
}
BENCHMARK(Evaluate)->Unit(benchmark::kMicrosecond);

void NumberPatternsFiftyProblems(benchmark::State& state)
{
    Program p;
    // This benchmark raises the page to 50 problems; the other drawing benchmarks here keep the
    // default.
    p.f.options.problemCount = 50;
    for (auto _ : state) benchmark::DoNotOptimize(exercise::DrawPage(p.f, u'*', 93, nullptr));
}
BENCHMARK(NumberPatternsFiftyProblems)->Unit(benchmark::kMicrosecond);

void PictureComparison(benchmark::State& state)
{
    Program p;
    for (auto _ : state) benchmark::DoNotOptimize(exercise::DrawPage(p.f, u'&', 83, nullptr));
}
BENCHMARK(PictureComparison)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
