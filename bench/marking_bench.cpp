// Marking a drawn 50-problem page with its record: the program started, the node clicked,
// every field answered (one wrongly), then the clicks a child makes: into the first field,
// which binds the finish button, and on the finish button, which marks.
#include "qt_benchmark_main.h"
#include "shell/main_window_state.h"
#include "bench_support.h"
#include "platform/headless_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <filesystem>

namespace {
// The records are written into a copy of the program folder.
QString programCopy(const QTemporaryDir& tmp)
{
    const QString dir = tmp.filePath(QStringLiteral("program"));
    std::filesystem::copy(TAVORIN_PROGRAM_DIR, dir.toStdString(), std::filesystem::copy_options::recursive);
    return dir;
}

struct Program {
    Program()
    {
        f.mainPane.setLoader(&loader);
        f.load();
        loader.processPending();
        f.account.loginPassword = f.account.storedPassword; // pages are marked for the advanced user
        f.options.problemCount = 50;
    }
    void press(dom::Node* n)
    {
        f.mainPane.document()->setActiveElement(n->id());
        f.pageMouseDown(n);
        loader.processPending();
        f.pageMouseUp(n);
        loader.processPending();
        f.pageClick(n);
        loader.processPending();
    }
    dom::Node* el(const QString& name) const { return f.mainPane.document()->first(name); }

    QTemporaryDir tmp;
    SilentUi ui;
    MainWindowState f{programCopy(tmp), ui, std::make_unique<SettingsStore>(tmp.filePath(QStringLiteral("s.ini")))};
    HeadlessLoader loader{f.folder};
};

// typedAsStored: every answer as the page stores it (one wrong); else every answer with a
// blank before it, so that each field's rule is read from the page.
void markDrawnPage(benchmark::State& state, bool typedAsStored)
{
    Program p;
    TreeNode* node = p.f.tree.item(QStringLiteral("q13"));
    p.f.tree.select(node);
    for (auto _ : state) {
        state.PauseTiming();
        p.f.onNodeClicked(node);
        p.loader.processPending();
        for (int i = 1; i <= 50; ++i)
            if (dom::Node* field = p.el(QStringLiteral("answer%1").arg(i)))
                field->setValueFromView(i == 7 ? QStringLiteral("x") : typedAsStored ? field->tag() : QLatin1Char(' ') + field->tag());
        p.press(p.el(QStringLiteral("answer1")));
        dom::Node* finish = p.el(QStringLiteral("finish"));
        state.ResumeTiming();
        p.press(finish);
        state.PauseTiming();
        QDir(p.f.programPath(QStringLiteral("history"))).removeRecursively();
        state.ResumeTiming();
    }
}
void MarkDrawnPage(benchmark::State& state) { markDrawnPage(state, true); }
void MarkDrawnPageTypedWithBlanks(benchmark::State& state) { markDrawnPage(state, false); }
BENCHMARK(MarkDrawnPage)->Unit(benchmark::kMillisecond);
BENCHMARK(MarkDrawnPageTypedWithBlanks)->Unit(benchmark::kMillisecond);
} // namespace

TAVORIN_QT_BENCHMARK_MAIN()
