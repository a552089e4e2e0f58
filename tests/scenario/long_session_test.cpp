// A long session on one tab: pages replaced again and again must not pile up in memory.
#include "support/test_program.h"

#include <QtTest>

class LongSessionTest : public QObject {
    Q_OBJECT
private slots:
    void replacedPagesAreFreed_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("handIn");
        QTest::newRow("vertical sums") << QStringLiteral("w7") << QStringLiteral("q188") << false;
        QTest::newRow("sums handed in") << QStringLiteral("w6") << QStringLiteral("q16") << true;
        QTest::newRow("inequalities handed in") << QStringLiteral("w8") << QStringLiteral("q288") << true;
    }
    // The nodes alive after 200 pages are within a tenth of those after 20.
    void replacedPagesAreFreed()
    {
        QFETCH(QString, button);
        QFETCH(QString, key);
        QFETCH(bool, handIn);
        TestProgram p;
        p.start();
        MainWindowState& f = *p.state;
        f.tabs.select(static_cast<int>(TabCaptions().indexOf(QStringLiteral("加减乘除"))));
        f.onTabClicked();
        p.loader->processPending();
        f.toolbar.press(button);
        f.options.problemCount = 50;
        const auto session = [&](int pages) {
            for (int i = 0; i < pages; ++i) {
                p.click(key);
                dom::Node* finish = f.mainPane.document()->first(QStringLiteral("finish"));
                for (int press = 0; handIn && finish && press < 2; ++press) {
                    f.pageMouseDown(finish);
                    f.pageMouseUp(finish);
                    f.pageClick(finish);
                    p.loader->processPending();
                }
            }
        };
        session(20);
        const long after20 = dom::Node::liveCount();
        session(180);
        const long after200 = dom::Node::liveCount();
        QVERIFY2(after200 <= after20 * 11 / 10, qPrintable(QStringLiteral("%1 nodes after 20 pages, %2 after 200").arg(after20).arg(after200)));
    }
};

QTEST_GUILESS_MAIN(LongSessionTest)
#include "long_session_test.moc"
