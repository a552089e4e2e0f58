// Memory over a long session on one tab: the heap in use after 10 and after 1,000 node
// clicks of 50-problem pages, as counters (bytes) with their ratio.
#include "qt_benchmark_main.h"
#include "shell/main_window_state.h"
#include "bench_support.h"
#include "platform/headless_loader.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {
void OneTabClicks(benchmark::State& state)
{
    StartedOnFiftyProblems w;
    const auto clicks = [&](int n) {
        for (int i = 0; i < n; ++i) {
            w.f.onNodeClicked(w.node);
            w.loader.processPending();
        }
        return static_cast<double>(mallinfo2().uordblks);
    };
    double after10 = 0, after1000 = 0;
    for (auto _ : state) {
        after10 = clicks(10);
        after1000 = clicks(990);
    }
    state.counters["heap_after_10"] = after10;
    state.counters["heap_after_1000"] = after1000;
    state.counters["ratio"] = after1000 / after10;
}
BENCHMARK(OneTabClicks)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

TAVORIN_QT_BENCHMARK_MAIN()
