// A page the program writes goes into the program's own help page, whatever the pane
// showed before: its pictures resolve in the program folder and it has the chosen colour.
#include "fixtures/marking/marking_support.h"
#include "shell/dialogs/help_colour.h"

#include <QtTest>

using marking_test::Session;

namespace {
QString helpPath(const Session& s) { return s.state->startPage(); }

// The pane shows a page from somewhere else, as a load would leave it.
void showElsewhere(Session& s, const QString& where)
{
    if (where == QLatin1String("start page"))
        s.state->mainPane.completeLoad(QStringLiteral("http://127.0.0.1:1/daili/49.htm"),
                                       QStringLiteral("<html><head><style>body{background:#f5f9ff;font-size:15px}</style></head><body>欢迎</body></html>"));
    else if (where == QLatin1String("story"))
        s.state->mainPane.completeLoad(s.state->programPath(QStringLiteral("story/x.htm")),
                                       QStringLiteral("<html><head><style>body{background:#fffbea}</style></head><body>故事</body></html>"));
}
} // namespace

class WrittenPageTest : public QObject {
    Q_OBJECT
private slots:
    void writtenIntoTheHelpPage_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("writer");
        for (const char* before : {"help page", "start page", "story"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, node").arg(QString::fromLatin1(before)))) << before << "node";
            QTest::newRow(qPrintable(QStringLiteral("%1, 竖式").arg(QString::fromLatin1(before)))) << before << "w7";
            QTest::newRow(qPrintable(QStringLiteral("%1, 纪录").arg(QString::fromLatin1(before)))) << before << "w14";
        }
    }
    void writtenIntoTheHelpPage()
    {
        QFETCH(QString, before);
        QFETCH(QString, writer);
        Session s;
        QVERIFY(RewriteHelpBackground(s.state->programPath(QStringLiteral("help.htm")), QStringLiteral("dccb18")));
        showElsewhere(s, before);
        if (writer == QLatin1String("node")) {
            s.click(QStringLiteral("q11"));
            s.answerAll(10);
            s.handIn();
            QVERIFY(s.body().contains(QStringLiteral("<img src=\"zimu\\jb.gif\">")));
        } else {
            s.state->onToolbarButton(writer);
            s.loader->processPending();
        }
        QCOMPARE(s.state->mainPane.locationUrl(), helpPath(s));
        QVERIFY2(s.state->mainPane.document()->serialize().contains(QStringLiteral("#dccb18")), "the chosen colour");
    }

    // A page on the help page is written over in place: no new document for each click.
    void helpPageKeptWhileItHoldsTheColour()
    {
        Session s;
        s.click(QStringLiteral("q11"));
        const auto first = s.state->mainPane.documentPtr();
        s.click(QStringLiteral("q12"));
        QCOMPARE(s.state->mainPane.documentPtr(), first);
        // A colour chosen since: the next page has it.
        QVERIFY(RewriteHelpBackground(s.state->programPath(QStringLiteral("help.htm")), QStringLiteral("a2d7dd")));
        s.click(QStringLiteral("q13"));
        QVERIFY(s.state->mainPane.documentPtr() != first);
        QVERIFY(s.state->mainPane.document()->serialize().contains(QStringLiteral("#a2d7dd")));
        QVERIFY(s.body().contains(QStringLiteral("answer1")));
    }

    // Without the help page the page is still written, in a document of the program folder.
    void missingHelpPage()
    {
        Session s;
        showElsewhere(s, QStringLiteral("start page"));
        QVERIFY(QFile::remove(s.state->programPath(QStringLiteral("help.htm"))));
        s.click(QStringLiteral("q11"));
        QCOMPARE(s.state->mainPane.locationUrl(), helpPath(s));
        QVERIFY(s.body().contains(QStringLiteral("answer1")));
    }
};

QTEST_GUILESS_MAIN(WrittenPageTest)
#include "written_page_test.moc"
