/*
 * Checks with data-driven Qt tests that a catalogue entry whose page file is deleted or reduced to
 * blank lines puts the main pane on top, showing the error page that names that file. It also
 * checks that a group entry still shows an empty body with nothing recorded as shown. Each row
 * starts a fresh TestProgram and alters its copy of the files before start. It then opens the
 * row's tab, lets queued loads finish and clicks the key.
 */
#include "support/test_program.h"

#include <QFile>
#include <QtTest>

// An authored page that is missing or empty shows the error page of an unreachable page in
// the main pane, never a blank page; the groups above the authored pages keep their empty page.
class AuthoredPagesTest : public QObject {
    Q_OBJECT
private slots:
    void aMissingOrEmptyPageShowsTheErrorPage_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("removed"); // else emptied
        QTest::newRow("topic page removed") << "学习奥数" << "q129901" << "practice/129901.htm" << true;
        QTest::newRow("question-bank set emptied") << "奥数试卷" << "q86389001" << "practice/86389001.htm" << false;
        QTest::newRow("worked answers removed") << "奥数试卷" << "q2060" << "answers/2060.htm" << true;
        QTest::newRow("paper emptied") << "奥数试卷" << "q2025" << "test/1992.htm" << false;
        QTest::newRow("lecture emptied") << "讲座和故事" << "q1002" << "reading/1002.htm" << false;
        QTest::newRow("olympiad question removed") << "学习奥数" << "q66788013" << "zimu/aoshu13.htm" << true;
        QTest::newRow("word-problem question removed") << "应用题" << "q6830101" << "zimu/yyt683/6830101.htm" << true;
    }
    void aMissingOrEmptyPageShowsTheErrorPage()
    {
        QFETCH(QString, tab);
        QFETCH(QString, key);
        QFETCH(QString, file);
        QFETCH(bool, removed);
        TestProgram p;
        const QString path = p.dir.filePath(file);
        // Checked first, so a row naming a file that is not there fails instead of passing without
        // testing anything.
        QVERIFY(QFile::exists(path));
        if (removed) {
            QVERIFY(QFile::remove(path));
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // Only whitespace and line breaks remain, so "emptied" means a blank page rather than
            // zero bytes.
            f.write("\r\n  \r\n");
        }
        p.start();
        MainWindowState& f = *p.state;
        // Makes the login password match the stored one before any tab is opened.
        f.account.loginPassword = f.account.storedPassword;
        f.tabs.select(TabCaptions().indexOf(tab));
        f.onTabClicked();
        p.loader->processPending();
        p.click(key);
        QCOMPARE(f.zOrder.value(0), ScreenPane::Main);
        const QString text = f.mainPane.document()->body()->innerText();
        QVERIFY2(text.contains(QStringLiteral("无法显示此页")), qPrintable(text));
        // Only the last path part has to appear: for zimu/yyt683/6830101.htm the page must name
        // 6830101.htm.
        QVERIFY2(text.contains(file.section(QLatin1Char('/'), -1)), qPrintable(text));
    }

    void groupsKeepTheEmptyPage_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("key");
        QTest::newRow("question-bank heading") << "奥数试卷" << "q86389000";
        QTest::newRow("grade of the lessons") << "学习奥数" << "q8678903";
        QTest::newRow("topic group") << "学习奥数" << "q129900";
    }
    void groupsKeepTheEmptyPage()
    {
        QFETCH(QString, tab);
        QFETCH(QString, key);
        TestProgram p;
        p.start();
        MainWindowState& f = *p.state;
        f.tabs.select(TabCaptions().indexOf(tab));
        f.onTabClicked();
        p.loader->processPending();
        // The key must exist in the tree once the tab has loaded, so the click below reaches a
        // real group.
        QVERIFY(f.tree.item(key));
        p.click(key);
        QCOMPARE(f.mainPane.document()->body()->innerText().trimmed(), QString());
        // The click must also leave p.ui.shown empty.
        QVERIFY(p.ui.shown.isEmpty());
    }
};

QTEST_GUILESS_MAIN(AuthoredPagesTest)
#include "authored_pages_test.moc"
