// The 24-point search for one hand, for every hand, and the whole page with its deals.
#include "shell/main_window_state.h"
#include "bench_support.h"
#include "pages/exercise_kind.h"
#include "pages/node_tag.h"
#include "pages/twenty_four_search.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// Times the 24-point solver on three fixed hands and on every hand of four values from 1 to 13. It
// also times a whole page drawn through DrawPage with its deals.
void SolveHand(benchmark::State& state)
{
    const std::array<int, 4> hands[] = {{1, 2, 3, 4}, {3, 3, 8, 8}, {1, 1, 1, 1}};
    // range(0) indexes hands, so each Arg must stay between 0 and 2.
    const auto& hand = hands[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(twentyfour::Solve(hand));
}
BENCHMARK(SolveHand)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The 1,820 distinct hands of four cards from 1 to 13.
void SolveEveryHand(benchmark::State& state)
{
    int hands = 0;
    for (auto _ : state) {
        hands = 0;
        // The non-decreasing loops visit each multiset of four values once. hands is reset on
        // every pass, so the counter reports one pass: 1,820.
        for (int a = 1; a <= 13; ++a)
            for (int b = a; b <= 13; ++b)
                for (int c = b; c <= 13; ++c)
                    for (int d = c; d <= 13; ++d, ++hands) benchmark::DoNotOptimize(twentyfour::Solve({a, b, c, d}));
    }
    state.counters["hands"] = hands;
}
BENCHMARK(SolveEveryHand)->Unit(benchmark::kMillisecond);

void TwentyFourPage(benchmark::State& state)
{
    QTemporaryDir dir;
    SilentUi ui;
    MainWindowState f(dir.path(), ui, std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("settings.ini"))));
    // The stream is seeded once before the loop, so iterations continue one random stream rather
    // than restarting it.
    f.rnd.seed(1);
    for (auto _ : state) benchmark::DoNotOptimize(exercise::DrawPage(f, u'!', 61, nullptr));
}
BENCHMARK(TwentyFourPage)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
