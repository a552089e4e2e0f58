// Drawing and rendering a 50-problem page of each four-operation family, on the
// integer tab (in each layout) and on the decimal tab.
#include "qt_benchmark_main.h"
#include "catalogue/tabs.h"
#include "shell/main_window_state.h"
#include "window/page_context.h"
#include "bench_support.h"
#include "platform/headless_loader.h"
#include "pages/exercise_kind.h"
#include "pages/four_op_pages.h"
#include "pages/node_tag.h"
#include "platform/modal_window.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
struct Case {
    const char* tab;
    const char* button;
    const char* key;
};

// The kinds whose draws reject the most: the largest ranges and the tightest windows.
const Case kCases[] = {
    {"加减乘除", "w6", "q16"},     // 5000以内加法
    {"加减乘除", "w7", "q188"},    // 四位数加四位数, vertical
    {"加减乘除", "w8", "q288"},    // 四位数减四位数, inequality
    {"加减乘除", "w6", "q21189"},  // 10000以上三位数乘两位数
    {"加减乘除", "w6", "q21151"},  // 六位数除以三位数
    {"小数计算", "w6", "q16"},
    {"小数计算", "w6", "q288"},
    {"小数计算", "w6", "q21198"},
    {"小数计算", "w6", "q21151"},
};

// A started program on the case's tab, with its layout button and 50 problems a page.
struct Program {
    explicit Program(const Case& c)
    {
        f.mainPane.setLoader(&loader);
        f.load();
        loader.processPending();
        f.tabs.select(static_cast<int>(TabCaptions().indexOf(QString::fromUtf8(c.tab))));
        f.onTabClicked();
        loader.processPending();
        f.toolbar.press(QString::fromLatin1(c.button));
        f.options.problemCount = 50;
        f.options.decimalPlaces = 4;
        node = f.tree.item(QString::fromLatin1(c.key));
        f.tree.select(node);
    }
    QTemporaryDir tmp;
    SilentUi ui;
    MainWindowState f{QStringLiteral(TAVORIN_PROGRAM_DIR), ui, std::make_unique<SettingsStore>(tmp.filePath(QStringLiteral("s.ini")))};
    HeadlessLoader loader{f.folder};
    TreeNode* node = nullptr;
};

std::string label(const Case& c, const TreeNode* node) { return std::string(c.tab) + " " + c.button + " " + node->text.toStdString(); }

// The node click: drawing, the page text and writing it into the pane.
void FiftyProblemPage(benchmark::State& state)
{
    const Case& c = kCases[state.range(0)];
    Program p(c);
    state.SetLabel(label(c, p.node));
    for (auto _ : state) {
        p.f.onNodeClicked(p.node);
        benchmark::DoNotOptimize(p.f.mainPane.document()->body());
    }
}
BENCHMARK(FiftyProblemPage)->DenseRange(0, std::size(kCases) - 1)->Unit(benchmark::kMicrosecond);

// Drawing and the page text alone.
void FiftyProblemDraw(benchmark::State& state)
{
    const Case& c = kCases[state.range(0)];
    Program p(c);
    state.SetLabel(label(c, p.node));
    const TagParts tag = SplitTag(p.node->tag);
    const bool addSub = tag.family == QLatin1Char('+') || tag.family == QLatin1Char('-');
    const PageContext ctx(p.f);
    const FourOpLayout how = FourOpLayoutOf(p.f);
    FourOpScratch scratch;
    for (auto _ : state) {
        const QString page = addSub ? AddSubPage(ctx, scratch, tag.family, tag.code, how) : MulDivPage(ctx, scratch, tag.family, tag.code, how.decimal);
        benchmark::DoNotOptimize(page.size());
    }
}
BENCHMARK(FiftyProblemDraw)->DenseRange(0, std::size(kCases) - 1)->Unit(benchmark::kMicrosecond);
} // namespace

TAVORIN_QT_BENCHMARK_MAIN()
