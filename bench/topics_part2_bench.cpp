// Page generation of the duration, clock-picture, chain, number and rhyme topics at
// fifty problems a page.
#include "shell/main_window_state.h"
#include "bench_support.h"
#include "platform/settings_store.h"
#include "platform/ui_port.h"
#include "topics/topics.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Times page generation for eleven topic generators at 50 problems a page. run builds its state
// once, with settings in a temporary file and outside the timed loop. Each iteration then calls
// the generator with the captured code.
template <typename Generator>
void run(benchmark::State& state, Generator generator, long code)
{
    QTemporaryDir dir;
    SilentUi ui;
    MainWindowState f(QStringLiteral(TAVORIN_PROGRAM_DIR), ui, std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("s.ini"))));
    f.options.problemCount = 50;
    for (auto _ : state) benchmark::DoNotOptimize(generator(f, code));
}

} // namespace

// BENCHMARK_CAPTURE passes the generator and code to run as extra arguments and names each entry
// run/<label>. The last two entries use the same generator with different codes.
BENCHMARK_CAPTURE(run, clock_pictures_792, ClockReadingPage, 792L);
BENCHMARK_CAPTURE(run, rhyme_category_14, ReverseMultiplicationPage, 5742914L);
BENCHMARK_CAPTURE(run, ordering_fractions, NumberOrderingPage, 9125304L);
BENCHMARK_CAPTURE(run, reading_level_4, NumberReadingPage, 9682104L);
BENCHMARK_CAPTURE(run, interest_5_years, BankInterestPage, 7537507L);
BENCHMARK_CAPTURE(run, durations_quotient, TimeArithmeticPage, 7234705L);
BENCHMARK_CAPTURE(run, intervals_next_day, ClockIntervalsPage, 7797703L);
BENCHMARK_CAPTURE(run, equations_form_4, LinearEquationsPage, 79688L);
BENCHMARK_CAPTURE(run, averages_of_five, AveragesPage, 7727704L);
BENCHMARK_CAPTURE(run, chains_mixed, FourNumberChainsPage, 9018L);
BENCHMARK_CAPTURE(run, fraction_test_paper, FourNumberChainsPage, 9020L);

BENCHMARK_MAIN();
