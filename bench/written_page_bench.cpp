// What a node click spends making sure it writes into the help page, against the node
// click itself: the check when the help page is shown (the common case), and the swap
// from another page (the start page) to the help page.
#include "bench_support.h"
#include "pages/written_page_document.h"
#include "qt_benchmark_main.h"

#include <benchmark/benchmark.h>

namespace {
// The whole node click of 10以内加法 (q11, 10 problems), the baseline.
void NodeClick(benchmark::State& state)
{
    StartedOnFiftyProblems p;
    p.f.options.problemCount = 10;
    TreeNode* node = p.f.tree.item(QStringLiteral("q11"));
    for (auto _ : state) {
        p.f.onNodeClicked(node);
        benchmark::DoNotOptimize(p.f.mainPane.document()->body());
    }
}
BENCHMARK(NodeClick)->Unit(benchmark::kMicrosecond);

// The check alone with the help page shown: nothing to do.
void HelpPageShown(benchmark::State& state)
{
    StartedOnFiftyProblems p;
    for (auto _ : state) {
        ShowWritablePage(p.f.mainPane, p.f.folder, p.f.startPage());
        benchmark::DoNotOptimize(p.f.mainPane.document());
    }
}
BENCHMARK(HelpPageShown)->Unit(benchmark::kMicrosecond);

// Over another page: the help page is read and put in place.
void FromStartPage(benchmark::State& state)
{
    StartedOnFiftyProblems p;
    const QString start = QStringLiteral("<html><head><style>body{font-size:15px}</style></head><body><h2>欢迎</h2></body></html>");
    for (auto _ : state) {
        state.PauseTiming();
        p.f.mainPane.completeLoad(QStringLiteral("http://127.0.0.1:1/daili/49.htm"), start);
        state.ResumeTiming();
        ShowWritablePage(p.f.mainPane, p.f.folder, p.f.startPage());
        benchmark::DoNotOptimize(p.f.mainPane.document());
    }
}
BENCHMARK(FromStartPage)->Unit(benchmark::kMicrosecond);
} // namespace

TAVORIN_QT_BENCHMARK_MAIN()
