// The catalogue tree in the real window keeps its column exactly as wide as the view
// itself measures the labels that show, through clicks, a child's expanding and
// collapsing and tab changes, although it measures each label only once.
#include "shell/main_window_state.h"
#include "driver_host.h"
#include "support/gui_test_main.h"
#include "support/scripted_window.h"
#include "support/program_copy.h"
#include "gui_host_window.h"
#include "script_runner.h"
#include "script_ui.h"
#include "app/shell/catalogue_tree.h"
#include "app/shell/main_window.h"
#include "app/web/pane_bridge.h"

#include <QHeaderView>
#include <array>
#include <set>
#include <QTemporaryDir>
#include <QTreeWidgetItemIterator>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

class CatalogueTreeTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScriptedWindow<>> w_;

    GuiHost& gui() { return w_->gui(); }
    CatalogueTree* tree() { return gui().window().tree(); }

    void run(const QString& lines)
    {
        for (const QString& line : lines.split(QLatin1Char('\n'))) {
            const QString printed = w_->run(line);
            QVERIFY2(!printed.contains(QStringLiteral("error:")), qPrintable(line + QStringLiteral(": ") + printed));
        }
    }

    // What ResizeToContents would make of the column: the view's own measure of every
    // label that shows.
    void columnFits(const QString& when)
    {
        QHeaderView* h = tree()->header();
        const int expected = std::clamp(std::max(static_cast<QAbstractItemView*>(tree())->sizeHintForColumn(0), h->sectionSizeHint(0)), h->minimumSectionSize(),
                                        h->maximumSectionSize());
        QVERIFY2(h->sectionSize(0) == expected,
                 qPrintable(QStringLiteral("%1: column %2, labels %3").arg(when).arg(h->sectionSize(0)).arg(expected)));
    }

private slots:
    void initTestCase()
    {
        w_ = std::make_unique<ScriptedWindow<>>();
        QVERIFY(w_->dir.isValid() && w_->host);
        run(QStringLiteral("window Form2 set Text2=947 click Command2\nstart"));
    }

    void columnFitsTheLabelsThatShow_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::newRow("four operations") << "四则运算";
        QTest::newRow("word problems") << "应用题";
        QTest::newRow("olympiad study") << "学习奥数";
    }
    void columnFitsTheLabelsThatShow()
    {
        QFETCH(QString, tab);
        run(QStringLiteral("tab %1").arg(tab));
        columnFits(QStringLiteral("tab shown"));
        // A child closes and opens every branch in sight, and clicks a leaf in each.
        std::vector<QTreeWidgetItem*> branches;
        for (QTreeWidgetItemIterator it(tree()); *it; ++it)
            if ((*it)->childCount() > 0) branches.push_back(*it);
        int turned = 0;
        const auto turn = [&](QTreeWidgetItem* branch) {
            branch->setExpanded(!branch->isExpanded());
            w_->host->settle();
            columnFits(branch->text(0) + (branch->isExpanded() ? QStringLiteral(" opened") : QStringLiteral(" closed")));
        };
        for (QTreeWidgetItem* branch : branches) {
            bool inSight = true;
            for (QTreeWidgetItem* p = branch->parent(); p; p = p->parent()) inSight = inSight && p->isExpanded();
            if (!inSight) continue;
            turn(branch);
            if (!branch->isExpanded()) turn(branch);
            QTreeWidgetItem* leaf = branch->child(0);
            while (leaf->childCount() > 0) leaf = leaf->child(0);
            run(QStringLiteral("node %1").arg(leaf->data(0, Qt::UserRole).toString()));
            columnFits(leaf->text(0) + QStringLiteral(" clicked"));
            if (branch->isExpanded()) turn(branch);
            ++turned;
        }
        QVERIFY(turned > 0);
    }

    // A child's click on a leaf shows its page in the view as the program holds it, page
    // after page of every kind: written, read from a file, from the program's own site, in
    // the second pane.
    void aClickShowsTheLeafsPage()
    {
        // tab, leaf, the end of the address the page shows at, "written" where the page must
        // arrive without a load (a page with no script over a document of the same place, or
        // a page of the own site over one of the program's files)
        const std::vector<std::array<QString, 4>> leaves{
            {QStringLiteral("应用题"), QStringLiteral("q6830104"), QStringLiteral("6830104.htm")},
            {QStringLiteral("应用题"), QStringLiteral("q5800004"), QStringLiteral("jht.asp?ID=4"), QStringLiteral("written")},
            {QStringLiteral("应用题"), QStringLiteral("q5725702"), QStringLiteral("help.htm"), QStringLiteral("written")},
            {QStringLiteral("应用题"), QStringLiteral("q558501004"), QStringLiteral("yyt4.asp?ID=4"), QStringLiteral("written")},
            {QStringLiteral("应用题"), QStringLiteral("q558501005"), QStringLiteral("yyt4.asp?ID=5"), QStringLiteral("written")},
            {QStringLiteral("应用题"), QStringLiteral("q6830105"), QStringLiteral("6830105.htm"), QStringLiteral("written")},
            {QStringLiteral("应用题"), QStringLiteral("q6830106"), QStringLiteral("6830106.htm"), QStringLiteral("written")},
            {QStringLiteral("讲座和故事"), QStringLiteral("q3002"), QStringLiteral("第01招画一画.htm")},
            {QStringLiteral("讲座和故事"), QStringLiteral("q3003"), QStringLiteral("第02招从简单的想起.htm"), QStringLiteral("written")},
            // A game's script ends with its document: the page after it is loaded, a page the
            // program makes as well as a file, but in the same page process.
            {QStringLiteral("数学游戏"), QStringLiteral("q607"), QStringLiteral("cave.htm")},
            {QStringLiteral("基础概念"), QStringLiteral("q6008"), QStringLiteral("danci.htm")},
            {QStringLiteral("数学游戏"), QStringLiteral("q607"), QStringLiteral("cave.htm")},
            {QStringLiteral("讲座和故事"), QStringLiteral("q1001"), QStringLiteral("j1.htm")}};
        QString shownTab;
        int loads = 0;
        std::set<QWebEnginePage*> counted;
        const auto countLoads = [&](QWebEngineView* view) {
            if (counted.insert(view->page()).second) connect(view->page(), &QWebEnginePage::loadStarted, this, [&loads] { ++loads; });
        };
        const auto stopCounting = qScopeGuard([&] {
            for (QWebEnginePage* page : counted) disconnect(page, &QWebEnginePage::loadStarted, this, nullptr);
        });
        // The main pane's pages, files, own site and written alike, in one page process, and
        // the second pane's in the same one: no click waits for a new one to start.
        const qint64 process = gui().window().mainPane().view()->page()->renderProcessPid();
        for (const auto& [tab, key, address, written] : leaves) {
            if (std::exchange(shownTab, tab) != tab) run(QStringLiteral("tab %1").arg(tab));
            QTreeWidgetItem* item = nullptr;
            for (QTreeWidgetItemIterator it(tree()); *it && !item; ++it)
                if ((*it)->data(0, Qt::UserRole).toString() == key) item = *it;
            QVERIFY2(item, qPrintable(key));
            for (QTreeWidgetItem* p = item->parent(); p; p = p->parent()) p->setExpanded(true);
            w_->host->settle();
            // In sight once the opened branches are laid out.
            QVERIFY(GuiHost::waitFor([&] {
                tree()->scrollToItem(item);
                return tree()->viewport()->rect().contains(tree()->visualItemRect(item).center());
            }, 5000));
            countLoads(gui().window().mainPane().view());
            if (gui().window().sideNavigation()) countLoads(gui().window().secondPane().view());
            loads = 0;
            QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, tree()->visualItemRect(item).center());
            w_->host->settle();
            if (!written.isEmpty()) QVERIFY2(loads == 0, qPrintable(key));
            QVERIFY2(gui().window().mainPane().view()->page()->renderProcessPid() == process, qPrintable(key));
            if (gui().window().sideNavigation())
                QVERIFY2(gui().window().secondPane().view()->page()->renderProcessPid() == process, qPrintable(key));
            QVERIFY2(w_->state().tree.selectedItem() && w_->state().tree.selectedItem()->key == key, qPrintable(key));
            MainWindow& window = gui().window();
            const BrowserPane& front = w_->state().zOrder.value(0) == ScreenPane::Side ? w_->state().sidePane : w_->state().mainPane;
            QVERIFY2(front.locationUrl().endsWith(address), qPrintable(key + QLatin1Char(' ') + front.locationUrl()));
            for (PaneBridge* pane : {&window.mainPane(), window.sideNavigation() ? &window.secondPane() : nullptr}) {
                if (!pane) continue;
                QVariant html;
                bool done = false;
                pane->view()->page()->runJavaScript(QStringLiteral("document.documentElement.outerHTML"), 0, [&](const QVariant& v) {
                    html = v;
                    done = true;
                });
                QVERIFY(GuiHost::waitFor([&] { return done; }, 5000));
                const auto shown = dom::Document::parse(html.toString());
                QVERIFY2(shown->body() && shown->body()->innerHTML() == pane->pane().document()->body()->innerHTML(),
                         qPrintable(key + QLatin1Char(' ') + pane->pane().name() + QLatin1Char(' ') + pane->pane().locationUrl()));
            }
        }
    }

    void cleanupTestCase()
    {
        w_.reset();
    }
};

TAVORIN_GUI_TEST_MAIN(CatalogueTreeTest)

#include "catalogue_tree_test.moc"
