/*
 * Drives the main window state through a TestProgram, both before and after start(), to check the
 * startup defaults and how the tree rebuilds on tab clicks. It also checks what clicking family,
 * group and unknown nodes does to the page, timers and pane order, and how the stopwatch and
 * memory-game countdown behave as ticks are fired. It also covers the navigation guard, the
 * delayed start page and closing. Each test builds its own TestProgram, and settings saved before
 * start() are what start() reads. Timers never run on their own: each fire() call runs one tick,
 * and loader->processPending() flushes queued loading before results are compared.
 */
#include "support/test_program.h"

#include <QtTest>

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void startupState()
    {
        TestProgram p;
        p.start();
        MainWindowState& f = *p.state;
        QCOMPARE(f.tree.count(), 66);
        QStringList expanded;
        // Keys are gathered in nodes() order, so the comparison checks the order of the expanded
        // nodes as well as which ones they are.
        for (const auto& n : f.tree.nodes())
            if (n->expanded) expanded << n->key;
        QCOMPARE(expanded, QStringList({"q1", "q2", "q3", "q4", "q5111"}));
        QCOMPARE(f.tree.selectedItem()->key, QStringLiteral("q1"));
        QCOMPARE(f.statusBar.panel(1), QString());
        QCOMPARE(f.statusBar.panel(2), QString());
        QVERIFY(!f.stopwatch.enabled());
        QVERIFY(f.startPageDelay.enabled());
        QVERIFY(f.clockTicker.enabled());
        QVERIFY(!f.exercise().open());
        // The L suffix is needed because QCOMPARE takes both arguments as one type, so the literal
        // must match the long field.
        QCOMPARE(f.options.problemCount, 10L);
        QCOMPARE(f.options.pageFontSize, QStringLiteral("3"));
        QVERIFY(f.mainPane.locationUrl().endsWith(QStringLiteral("help.htm")));
        QVERIFY(f.mainPane.document()->body()->innerText().contains(QStringLiteral("欢迎")));
        // The document binding follows the loaded help page.
        QCOMPARE(f.bound.document.doc, f.mainPane.documentPtr());
    }
    void storedMedalCountIsRead()
    {
        TestProgram p;
        // Twelve records under "jb" and the "num" entry both say 12, so this test cannot tell
        // which of them startup reads.
        for (int k = 1; k <= 12; ++k)
            p.state->settings->saveSetting(QStringLiteral("jb"), QStringLiteral("第%1个").arg(k), QStringLiteral("加法/10以内加法-->用时5秒！-->2026/5/3"));
        p.state->settings->saveSetting(QStringLiteral("jb"), QStringLiteral("num"), QStringLiteral(" 12"));
        p.start();
        QCOMPARE(p.state->session.awardCount, 12L);
    }
    void tabClickRebuildsTheSameTree()
    {
        TestProgram p;
        p.start();
        auto snapshot = [&] {
            QStringList rows;
            // Each row joins key, text, tag, both image indexes, expanded state and parent key
            // with '|', so any change in structure or display order shows up as a differing row.
            for (const TreeNode* n : p.state->tree.displayOrder())
                rows << QStringList{n->key, n->text, n->tag, QString::number(n->image), QString::number(n->selectedImage),
                                    QString::number(n->expanded), n->parent ? n->parent->key : QString()}.join('|');
            return rows;
        };
        const QStringList before = snapshot();
        // Switching to tab 1 and back to tab 0 rebuilds the tree, and the rebuild only completes
        // once the pending loads are processed.
        p.state->tabs.select(1);
        p.state->onTabClicked();
        p.state->tabs.select(0);
        p.state->onTabClicked();
        p.loader->processPending();
        QCOMPARE(snapshot(), before);
        QCOMPARE(p.state->tree.selectedItem()->key, QStringLiteral("q1"));
    }
    void familyExplanations_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("body");
        // The addition and subtraction rows expect two extra <br>-separated toolbar hints, while
        // multiplication and division show only their heading.
        QTest::newRow("+") << "q1" << QStringLiteral("加法题!<br>点击工具栏上的“竖式”按钮，出题形式就是以竖式形式出现！<br>点击工具栏上的“最大”按钮，出题形式就是以不等式形式出现！");
        QTest::newRow("-") << "q2" << QStringLiteral("减法题!<br>点击工具栏上的“竖式”按钮，出题形式就是以竖式形式出现！<br>点击工具栏上的“最大”按钮，出题形式就是以不等式形式出现！");
        QTest::newRow("×") << "q3" << QStringLiteral("乘法题!");
        QTest::newRow("÷") << "q4" << QStringLiteral("除法题!");
    }
    void familyExplanations()
    {
        QFETCH(QString, key);
        QFETCH(QString, body);
        TestProgram p;
        p.start();
        MainWindowState& f = *p.state;
        // Leftovers of a record list, a choice page, a memory game and a level game.
        for (int i = 0; i < 40; ++i) f.exercise().tick();
        f.session.historyListShown = f.choice.byRadio = f.choice.right = f.choice.fieldEmpty = true;
        f.memoryCountdown.setEnabled(true);
        f.levelQuestionTimer.setEnabled(true);
        f.levelSecondsTimer.setEnabled(true);
        // A non-default code and a front clock panel make the click's effects visible: the code
        // must come back as "000" and Main must be first in zOrder.
        f.session.topicCode = QStringLiteral("511102");
        f.bringToFront(ScreenPane::ClockPanel);
        p.click(key);
        QCOMPARE(p.body(), body);
        QVERIFY(f.stopwatch.enabled());
        QCOMPARE(f.exercise().seconds(), 0L);
        QVERIFY(f.exercise().open());
        QCOMPARE(f.session.topicCode, QStringLiteral("000"));
        QVERIFY(!f.session.historyListShown && !f.choice.byRadio && !f.choice.right);
        QVERIFY(!f.memoryCountdown.enabled() && !f.levelSecondsTimer.enabled());
        QCOMPARE(f.zOrder.first(), ScreenPane::Main);
        // Nothing else is reset: the level game's question timer stops itself later.
        QVERIFY(f.choice.fieldEmpty);
        QVERIFY(f.levelQuestionTimer.enabled());
    }
    void otherFamiliesWithCodeZeroLeaveThePane()
    {
        TestProgram p;
        p.start();
        const QString help = p.body();
        // The hand-added top-level node's tag names none of the four built-in families, so its
        // click must leave the help body as it was while still bringing Main to the front.
        TreeNode& n = p.state->tree.add(QString(), QStringLiteral("q8888700"), QStringLiteral("分解质因数"), 4, 4);
        n.tag = QStringLiteral("{q8888700");
        p.state->bringToFront(ScreenPane::Side);
        p.click(QStringLiteral("q8888700"));
        QCOMPARE(p.body(), help);
        // No page was drawn: nothing is open, and no stopwatch counts for it.
        QVERIFY(!p.state->exercise().open());
        QVERIFY(!p.state->stopwatch.enabled());
        QCOMPARE(p.state->zOrder.first(), ScreenPane::Main);
    }
    // Group nodes of the real catalogue whose tag names no page keep the page shown before.
    void pagelessGroupsLeaveThePage_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("group");
        QTest::newRow("分解质因数 after its drill") << "约数和倍数" << "q8888702" << "q8888700";
        QTest::newRow("分解质因数 after another group's drill") << "约数和倍数" << "q7002" << "q8888700";
    }
    void pagelessGroupsLeaveThePage()
    {
        QFETCH(QString, tab);
        QFETCH(QString, before);
        QFETCH(QString, group);
        TestProgram p;
        p.start();
        MainWindowState& f = *p.state;
        // The tab is found by its caption, so the test does not depend on the position of the tab
        // in the catalogue.
        const int index = f.tabs.captions().indexOf(tab);
        QVERIFY(index >= 0);
        f.tabs.select(index);
        f.onTabClicked();
        p.loader->processPending();
        p.click(before);
        const QString page = p.body();
        // Requiring an input proves a real drill page was showing before the group click; on
        // failure the first 300 characters are printed.
        QVERIFY2(page.contains(QStringLiteral("<input")), qPrintable(page.left(300)));
        p.click(group);
        QCOMPARE(p.body(), page);
        // Unlike the hand-added node in the previous test, the drill click started the stopwatch,
        // and the group click leaves it running with zero seconds because no tick was fired.
        QVERIFY(f.stopwatch.enabled());
        QCOMPARE(f.exercise().seconds(), 0L);
    }
    void pageRenderWrapsInTheFontSize()
    {
        TestProgram p;
        p.start();
        // The size is changed after start(), so rendering reads pageFontSize at render time and
        // writes it into the font tag as stored text.
        p.state->options.pageFontSize = QStringLiteral("9");
        p.state->renderPage(QStringLiteral("第1题：1+1="));
        QCOMPARE(p.body(), QStringLiteral("<font size=\"9\">第1题：1+1=</font>"));
        // An unknown family writes the empty wrapper.
        TreeNode& n = p.state->tree.add(QString(), QStringLiteral("q777"), QStringLiteral("x"), 1, 2);
        n.tag = QStringLiteral("~5");
        p.click(QStringLiteral("q777"));
        QCOMPARE(p.body(), QStringLiteral("<font size=\"9\"></font>"));
    }
    void stopwatchCountsIntoPanelOne()
    {
        TestProgram p;
        p.start();
        p.click(QStringLiteral("q11"));
        QCOMPARE(p.state->statusBar.panel(1), QString());
        // After 125 ticks the panel reads "125秒", so the count is shown as plain seconds with no
        // carry into minutes.
        for (int i = 0; i < 125; ++i) p.state->stopwatch.fire();
        QCOMPARE(p.state->statusBar.panel(1), QStringLiteral("125秒"));
        p.click(QStringLiteral("q12"));
        // The previous time stays until the first tick.
        QCOMPARE(p.state->statusBar.panel(1), QStringLiteral("125秒"));
        p.state->stopwatch.fire();
        QCOMPARE(p.state->statusBar.panel(1), QStringLiteral("1秒"));
    }
    void memoryCountdown_data()
    {
        // After each tick the input "miao" shows time minus the ticks counted so far across both
        // runs. With 5 seconds and 2 earlier ticks, the first tick shows 5-3=2. In the last row 5
        // earlier ticks against 3 seconds leave nothing, so the first tick shows 0 and turns the
        // cards.
        QTest::addColumn<long>("firstTime");   // viewing time of a countdown stopped early
        QTest::addColumn<int>("firstTicks");
        QTest::addColumn<long>("time");        // viewing time when it runs again
        QTest::addColumn<QStringList>("shown"); // "miao" after each tick until the cards turn
        QTest::newRow("3 seconds") << 3L << 0 << 3L << QStringList{"2", "1", "0"};
        QTest::newRow("5 seconds") << 5L << 0 << 5L << QStringList{"4", "3", "2", "1", "0"};
        QTest::newRow("resumed") << 5L << 2 << 5L << QStringList{"2", "1", "0"};
        QTest::newRow("resumed after the time was shortened") << 8L << 5 << 3L << QStringList{"0"};
    }
    void memoryCountdown()
    {
        QFETCH(long, firstTime);
        QFETCH(int, firstTicks);
        QFETCH(long, time);
        QFETCH(QStringList, shown);
        TestProgram p;
        p.start();
        MainWindowState& f = *p.state;
        // The body is reduced to the two elements the countdown touches: the "miao" input and the
        // img8 card span.
        f.mainPane.document()->body()->setInnerHTML(QStringLiteral("<input name=miao value=x><span id=img8>cards</span>"));
        // Once the cards turn, img8 must hold exactly eight card-back images.
        const QString backs = QStringLiteral("<img src=\"24/pp.gif\">").repeated(8);
        f.options.memoryGameSeconds = firstTime;
        f.memoryCountdown.setEnabled(true);
        for (int i = 0; i < firstTicks; ++i) f.memoryCountdown.fire();
        f.memoryCountdown.setEnabled(false); // a node click stops it early
        f.options.memoryGameSeconds = time;
        f.memoryCountdown.setEnabled(true);
        QStringList seen;
        // The loop stops after 20 ticks at most, so a countdown that never disables itself fails
        // the comparison instead of hanging the test.
        for (int i = 0; i < 20 && f.memoryCountdown.enabled(); ++i) {
            f.memoryCountdown.fire();
            seen << f.mainPane.document()->first(QStringLiteral("miao"))->value();
            if (f.memoryCountdown.enabled()) QVERIFY(!f.mainPane.document()->first(QStringLiteral("img8"))->innerHTML().contains(QStringLiteral("pp.gif")));
        }
        QCOMPARE(seen, shown);
        QVERIFY(!f.memoryCountdown.enabled());
        // The elapsed count is back at zero after the cards turn, so a later run starts from the
        // full viewing time.
        QCOMPARE(f.memoryGame.elapsed, 0L);
        QCOMPARE(f.mainPane.document()->first(QStringLiteral("img8"))->innerHTML(), backs);
        QCOMPARE(f.bound.document.doc, f.mainPane.documentPtr());
    }
    void navigationGuard_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("cancelled");
        // Upper case, a fragment after the name and a longer .html suffix are all cancelled, while
        // err.htm and help.htm are let through.
        QTest::newRow("capitals") << "http://x/ERROR.HTM" << true;
        QTest::newRow("dnserror") << "res://ieframe.dll/dnserror.htm#x" << true;
        QTest::newRow("html") << "file:///a/error.html" << true;
        QTest::newRow("err.htm") << "http://x/err.htm" << false;
        QTest::newRow("help") << "/prog/help.htm" << false;
    }
    void navigationGuard()
    {
        QFETCH(QString, url);
        QFETCH(bool, cancelled);
        TestProgram p;
        // The guard is called without start(), so it needs no loaded page.
        QCOMPARE(p.state->onBeforeNavigate(url), cancelled);
    }
    void guardKeepsTheDocument()
    {
        TestProgram p;
        p.start();
        dom::Document* before = p.state->mainPane.document();
        // The error page under the program path is cancelled, so even after pending loads are
        // processed the pane keeps the same document object.
        p.state->mainPane.navigate(p.state->programPath(QStringLiteral("zimu/error.htm")));
        p.loader->processPending();
        QCOMPARE(p.state->mainPane.document(), before);
    }
    void startPageNeedsAHostAndNeverReplacesAnOpenedPage()
    {
        TestProgram p;
        p.start();
        // No host: the tick is a skipped step.
        p.state->startPageDelay.fire();
        p.loader->processPending();
        QVERIFY(!p.state->startPageDelay.enabled());
        QVERIFY(p.state->mainPane.locationUrl().endsWith(QStringLiteral("help.htm")));

        TestProgram q;
        // A host saved before start() gives the delayed start page somewhere to request from.
        q.state->settings->saveSetting(QStringLiteral("net"), QStringLiteral("host"), QStringLiteral("127.0.0.1:9"));
        q.start();
        q.state->startPageDelay.fire();        // requested ...
        // processPending is never called, so the requested start page has not arrived when the
        // click draws the addition page, and the body shows the addition page.
        q.click(QStringLiteral("q1")); // ... a page is opened before it arrives
        QVERIFY(q.body().startsWith(QStringLiteral("加法题!")));
    }
    void closingNeverRefuses()
    {
        TestProgram p;
        // unload() returning false means the close goes ahead, and this holds even without
        // start().
        QVERIFY(!p.state->unload());
    }
};

QTEST_GUILESS_MAIN(StartupTest)
#include "startup_test.moc"
