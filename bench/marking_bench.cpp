// Marking a 50-problem page and writing its record, as one click on "finish" does.
#include "common/main_window_state.h"
#include "bench_support.h"
#include "common/page_grammar.h"
#include "platform/modal_window.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
QString page(int problems)
{
    QString p = page::kTabHint;
    for (int i = 1; i <= problems; ++i)
        p += page::ProblemOpening(i) + QStringLiteral("12+30=")
            + page::AnswerInput(page::kOpen2, QStringLiteral("21"), QStringLiteral("12"), page::kName2, QString::number(i), 7, QStringLiteral("42"))
            + page::kBreak2;
    return p + page::kFinishSubmit + page::kBreak2;
}

void MarkPageWithRecord(benchmark::State& state)
{
    const int problems = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    SilentUi ui;
    MainWindowState f(dir.path(), ui, std::make_unique<SettingsStore>(QDir(dir.path()).filePath(QStringLiteral("settings.ini"))));
    f.tree.Add(QString(), QStringLiteral("q1"), QStringLiteral("加法"), 4, 4);
    f.tree.Select(&f.tree.Add(QStringLiteral("q1"), QStringLiteral("q13"), QStringLiteral("100以内加法"), 1, 2));
    const QString html = page(problems);
    for (auto _ : state) {
        state.PauseTiming();
        f.renderPage(html);
        for (int i = 1; i <= problems; ++i)
            f.mainPane.Document()->first(QStringLiteral("answer%1").arg(i))->setValueFromView(i == 7 ? QStringLiteral("41") : QStringLiteral("42"));
        f.session.exerciseOpen = true;
        state.ResumeTiming();
        f.onFinishClicked();
        state.PauseTiming();
        QDir(f.programPath(QStringLiteral("history"))).removeRecursively();
        state.ResumeTiming();
    }
}
BENCHMARK(MarkPageWithRecord)->Arg(50)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
