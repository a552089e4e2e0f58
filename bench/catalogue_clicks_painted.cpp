// A catalogue click in the real window, from the mouse click on a leaf until the view has
// painted the page, in the pane in front: the frame after the page was written into the
// document in view, or for a page loaded anew its first frame once parsed, both noted by
// the page itself (so the figure does not wait on the answer's way back to the program);
// at the latest the first frame once the window is settled (the tree shows the new
// selection, the page's writes are in the view). Every leaf of every tab once per run.
// Prints "tab CAPTION leaves N median_ms M p95_ms P over_30ms K worst_ms W worst LABEL" per
// tab (and "anew-tab CAPTION ..." for its clicks whose page came as a document loaded anew:
// file_navigation_floor --games is their floor), then "all tabs leaves N ..." likewise, then
// "quiet-all tabs leaves N ..." where a click the machine paused (MachinePauses) is taken
// again, then "machine pauses N paused_clicks K real_time R" (R: whether the pause watch ran
// at real-time priority), then "frame median_ms F": the floor,
// a change of one attribute made at the same moment after a paint, until it is painted
// (the next frame). With --each, also "leaf MS LABEL" per click. With --sweeps N (N > 1) every
// tab is clicked through N times in turn, and "steady-tab ..." and "steady-all tabs ..."
// lines follow, from each leaf's fastest click: what stays of a leaf's figure once a stall
// of the machine or a first time in the session is set aside; and "again-anew-tab ..." per
// tab, the second sweep's pages loaded anew: each a page the view has shown before, as
// file_navigation_floor --games measures after its first round.
#include "shell/main_window_state.h"
#include "gui_host.h"
#include "gui_host_window.h"
#include "machine_pauses.h"
#include "script_runner.h"
#include "script_ui.h"
#include "app/shell/catalogue_tree.h"
#include "app/shell/main_window.h"
#include "support/program_copy.h"
#include "window_probe.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTreeWidgetItemIterator>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <algorithm>
#include <iterator>
#include <cstdio>
#include <vector>

namespace {
struct Sample {
    double ms;
    QString label;
    QString key; // the leaf's node key: labels may repeat within a tab
    bool anew = false; // the page came as a document loaded anew, not written into the one in view
};

// One click: pressed and painted at (0 when nothing was painted), and how the page came.
struct Click {
    double from = 0, to = 0;
    bool anew = false;
};

void report(const char* what, const QString& name, std::vector<Sample> s)
{
    if (s.empty()) return;
    std::sort(s.begin(), s.end(), [](const Sample& a, const Sample& b) { return a.ms < b.ms; });
    const auto over = std::count_if(s.begin(), s.end(), [](const Sample& x) { return x.ms > 30; });
    std::printf("%s %s leaves %zu median_ms %.1f p95_ms %.1f over_30ms %td worst_ms %.1f worst %s\n", what, qPrintable(name), s.size(),
                s[s.size() / 2].ms, s[s.size() * 95 / 100].ms, over, s.back().ms, qPrintable(s.back().label));
    std::fflush(stdout);
}

// Notes, in the document in view, the time of the first frame after anything in it changes:
// the frame a child first sees a page written into it. A page loaded anew has no note.
void WatchFirstChange(QWebEnginePage* page)
{
    bool done = false;
    page->runJavaScript(QStringLiteral(
                            "window.__tvChangePainted = 0; window.__tvChanged = false; window.__tvWatched = true;"
                            "if (window.__tvWatch) window.__tvWatch.disconnect();"
                            "window.__tvWatch = new MutationObserver(function () {"
                            "  window.__tvWatch.disconnect(); window.__tvChanged = true;"
                            "  requestAnimationFrame(function () { setTimeout(function () {"
                            "    window.__tvChangePainted = performance.timeOrigin + performance.now(); }, 0); });"
                            "});"
                            "window.__tvWatch.observe(document, { subtree: true, childList: true, attributes: true, characterData: true });"),
                        [&done](const QVariant&) { done = true; });
    RunUntil([&done] { return done; });
}

// The frame that first showed the page: in a document written into, the frame after the
// change WatchFirstChange noted; in a document loaded anew, its first frame once parsed
// (NoteFirstFrame). 0 when there is no such note.
double FirstChangePainted(QWebEnginePage* page)
{
    const double at = PollPage(page,
                               QStringLiteral("window.__tvWatched ? (!window.__tvChanged ? 0 : window.__tvChangePainted || -1)"
                                              " : window.__tvFirstFrame === undefined ? 0 : window.__tvFirstFrame || -1"),
                               [](double v) { return v != -1; }, 2000);
    return std::max(at, 0.0);
}

QTreeWidgetItem* itemOf(CatalogueTree* tree, const QString& key)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == key) return *it;
    return nullptr;
}
} // namespace

int main(int argc, char** argv)
{
    PrepareRealWindowBench();
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool each = arguments.contains(QStringLiteral("--each"));
    int sweeps = 1;
    QString onlyTab;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--each")) continue;
        if (arguments[i] == QLatin1String("--sweeps") && i + 1 < arguments.size()) sweeps = std::max(1, arguments[++i].toInt());
        else onlyTab = arguments[i];
    }
    StartedWindow started;
    auto& host = started.host;
    auto& ui = started.ui;
    MainWindowState& state = started.state();
    MainWindow& window = started.window();
    // The second pane is made once the first page is in; its documents carry the first-frame
    // note from its first one on (a note added just before a click may miss that load).
    RunUntil([&] { return window.sideNavigation() != nullptr; }, 5000);
    NoteFirstFrame(window.mainPane().view()->page());
    if (window.sideNavigation()) NoteFirstFrame(window.secondPane().view()->page());
    CatalogueTree* tree = window.tree();
    std::vector<Sample> frames;
    MachinePauses pauses;
    int pausedClicks = 0;
    const QStringList captions = state.tabs.captions();
    // Every leaf of tab t clicked once, in the tree's order.
    auto sweepTab = [&](int t) {
        window.handlers().post([&state, t] {
            state.tabs.select(t);
            state.onTabClicked();
        });
        host->settle();
        std::vector<QString> leaves;
        for (const auto& n : state.tree.nodes())
            if (n->children.empty()) leaves.push_back(n->key);
        // One click on the leaf, from the press until painted; {} when the leaf could not be
        // brought in sight or nothing was painted.
        auto click = [&](const QString& key) -> Click {
            ui.errors.clear();
            // The leaf in sight, as a child sees it before clicking.
            QTreeWidgetItem* item = itemOf(tree, key);
            if (!item) return {};
            for (QTreeWidgetItem* p = item->parent(); p; p = p->parent()) p->setExpanded(true);
            host->settle();
            // In sight once the opened branches are laid out.
            if (!RunUntil([&] {
                    tree->scrollToItem(item);
                    return tree->viewport()->rect().contains(tree->visualItemRect(item).center());
                }, 5000))
                return {};
            WaitForPaint(window);
            const QRect r = tree->visualItemRect(item);
            QWebEnginePage* mainPage = window.mainPane().view()->page();
            QWebEnginePage* sidePage = window.sideNavigation() ? window.secondPane().view()->page() : nullptr;
            for (QWebEnginePage* page : {mainPage, sidePage}) {
                if (!page) continue;
                NoteFirstFrame(page);
                WatchFirstChange(page);
            }
            const double clickedAt = NowMs();
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, r.center());
            double paintedAt = WaitForPaint(window);
            // The page in front: the second pane's, or the main pane's.
            QWebEnginePage* shown = mainPage;
            if (state.zOrder.value(0) == ScreenPane::Side && window.sideNavigation()) {
                shown = window.secondPane().view()->page();
                paintedAt = PaintedAfter(shown);
            }
            // The frame that first showed the page, when the page noted it.
            if (const double changed = shown == mainPage || shown == sidePage ? FirstChangePainted(shown) : 0; changed > 0)
                paintedAt = std::min(paintedAt, changed);
            const bool anew = PollPage(shown, QStringLiteral("window.__tvWatched ? 0 : 1"), [](double) { return true; }, 2000) > 0;
            // Whatever the page opened (a second pane, a clock) is left as it is.
            host->settle();
            WaitForPaint(window);
            if (paintedAt <= 0) return {};
            return {clickedAt, paintedAt, anew};
        };
        std::vector<Sample> tab, quietTab;
        QString previous;
        for (const QString& key : leaves) {
            TreeNode* node = state.tree.item(key);
            if (!node) continue;
            const auto [clickedAt, paintedAt, anew] = click(key);
            if (paintedAt <= 0) continue;
            const QString label = captions[t] + QLatin1Char('/') + node->text;
            tab.push_back({paintedAt - clickedAt, label, key, anew});
            if (each) std::printf("leaf %.1f %s\n", tab.back().ms, qPrintable(label));
            // A click the machine paused is taken again after the same leaf before it, so it
            // starts from the same page, until one runs through without a pause (after four
            // more paused ones, the fastest of the five stands).
            Sample quiet = tab.back();
            bool paused = pauses.pausedDuring(clickedAt, paintedAt + 1);
            if (paused) ++pausedClicks;
            for (int again = 0; again < 4 && paused; ++again) {
                if (!previous.isEmpty()) click(previous);
                const Click retake = click(key);
                if (retake.to <= 0) continue;
                paused = pauses.pausedDuring(retake.from, retake.to + 1);
                const double ms = retake.to - retake.from;
                quiet.ms = paused ? std::min(quiet.ms, ms) : ms;
            }
            quietTab.push_back(quiet);
            previous = key;
            const double changedAt = NowMs();
            const double frameAt = PaintedAfter(window.mainPane().view()->page(), QStringLiteral("document.documentElement.setAttribute('data-frame', String(Math.random()));"));
            if (frameAt > 0) frames.push_back({frameAt - changedAt, QString(), QString()});
        }
        return std::pair(tab, quietTab);
    };

    std::vector<Sample> all, quiet;
    std::vector<std::vector<Sample>> fastest(captions.size());
    for (int sweep = 0; sweep < sweeps; ++sweep) {
        for (int t = 0; t < captions.size(); ++t) {
            if (!onlyTab.isEmpty() && captions[t] != onlyTab) continue;
            const auto [tab, quietTab] = sweepTab(t);
            if (sweep == 0) {
                report("tab", captions[t], tab);
                std::vector<Sample> anew;
                std::copy_if(tab.begin(), tab.end(), std::back_inserter(anew), [](const Sample& x) { return x.anew; });
                report("anew-tab", captions[t], anew);
                all.insert(all.end(), tab.begin(), tab.end());
                quiet.insert(quiet.end(), quietTab.begin(), quietTab.end());
                fastest[t] = tab;
                continue;
            }
            for (Sample& best : fastest[t])
                for (const Sample& now : tab)
                    if (now.key == best.key) best.ms = std::min(best.ms, now.ms);
            if (sweep == 1) {
                std::vector<Sample> anew;
                std::copy_if(tab.begin(), tab.end(), std::back_inserter(anew), [](const Sample& x) { return x.anew; });
                report("again-anew-tab", captions[t], anew);
            }
        }
    }
    report("all", QStringLiteral("tabs"), all);
    report("quiet-all", QStringLiteral("tabs"), quiet);
    std::printf("machine pauses %zu paused_clicks %d real_time %d\n", pauses.count(), pausedClicks, pauses.realTime() ? 1 : 0);
    if (sweeps > 1) {
        std::vector<Sample> steady;
        for (int t = 0; t < captions.size(); ++t) {
            if (fastest[t].empty()) continue;
            report("steady-tab", captions[t], fastest[t]);
            steady.insert(steady.end(), fastest[t].begin(), fastest[t].end());
        }
        report("steady-all", QStringLiteral("tabs"), steady);
    }
    if (!frames.empty()) {
        std::sort(frames.begin(), frames.end(), [](const Sample& a, const Sample& b) { return a.ms < b.ms; });
        std::printf("frame median_ms %.1f\n", frames[frames.size() / 2].ms);
    }
    return 0;
}
