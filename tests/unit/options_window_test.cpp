#include "common/text_file.h"
#include "shell/dialogs/help_colour.h"
#include "shell/dialogs/options_window.h"
#include "support/test_program.h"

#include <QtTest>

class OptionsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void choicesSetTheVariables_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<long>("count");
        QTest::addColumn<long>("seconds");
        QTest::addColumn<long>("places");
        QTest::addColumn<QStringList>("size"); // options.pageFontSize, options.answerFieldHeight, options.answerFieldFontSize
        QTest::newRow("design selections") << QStringList{} << 10L << 5L << 1L << QStringList{"3", "21", "12"};
        QTest::newRow("20, 8 s, 2 places, middle") << QStringList{"Option2", "Option4", "Option8", "Option11"} << 20L << 8L << 2L
                                                  << QStringList{"6", "32", "22"};
        QTest::newRow("50, 3 s, 3 places, large") << QStringList{"Option3", "Option6", "Option9", "Option12"} << 50L << 3L << 3L
                                                 << QStringList{"9", "45", "33"};
        QTest::newRow("4 places, then back to 10") << QStringList{"Option10", "Option3", "Option1"} << 10L << 5L << 4L
                                                  << QStringList{"3", "21", "12"};
    }
    void choicesSetTheVariables()
    {
        QFETCH(QStringList, options);
        QFETCH(long, count);
        QFETCH(long, seconds);
        QFETCH(long, places);
        QFETCH(QStringList, size);
        TestProgram p;
        MainWindowState& f = *p.state;
        // Values a previous confirmation left behind must not survive the design selections.
        f.options.problemCount = 50;
        f.options.memoryGameSeconds = 3;
        f.options.decimalPlaces = 4;
        f.options.pageFontSize = QStringLiteral("9");
        OptionsWindow w(f);
        w.load();
        for (const QString& o : options) QVERIFY(w.check(o));
        QVERIFY(w.click(QStringLiteral("Command1")));
        QVERIFY(w.closed());
        QCOMPARE(f.options.problemCount, count);
        QCOMPARE(f.options.memoryGameSeconds, seconds);
        QCOMPARE(f.options.decimalPlaces, places);
        QCOMPARE((QStringList{f.options.pageFontSize, f.options.answerFieldHeight, f.options.answerFieldFontSize}), size);
    }

    void oneOptionPerFrame()
    {
        TestProgram p;
        OptionsWindow w(*p.state);
        w.check(QStringLiteral("Option3"));
        w.check(QStringLiteral("Option12"));
        QCOMPARE(w.text(QStringLiteral("Option1")), QStringLiteral("0"));
        QCOMPARE(w.text(QStringLiteral("Option3")), QStringLiteral("1"));
        QCOMPARE(w.text(QStringLiteral("Option13")), QStringLiteral("0"));
        QCOMPARE(w.text(QStringLiteral("Option5")), QStringLiteral("1")); // other frames untouched
        QVERIFY(!w.check(QStringLiteral("Option14")));
    }

    void swatchesChooseTheColour()
    {
        TestProgram p;
        OptionsWindow w(*p.state);
        w.load();
        QCOMPARE(w.colourField, QStringLiteral("b8cede"));
        QCOMPARE(w.colourFieldColour.red, 0xb8);
        QVERIFY(w.click(QStringLiteral("Label1(15)")));
        QCOMPARE(w.colourField, QStringLiteral("507ea4"));
        QCOMPARE(w.colourFieldColour.green, 0x7e);
        QCOMPARE(w.swatchColours[0].blue, 0x22);
        QVERIFY(w.click(QStringLiteral("Label3")));
        QCOMPARE(w.colourField, QStringLiteral("b8cede"));
        QVERIFY(!w.click(QStringLiteral("Label1(16)")));
    }

    void rewriteText_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("after");
        QTest::newRow("default to swatch 15") << "BODY {BACKGROUND-COLOR: #b8cede}\r\n" << "507ea4" << true
                                              << "BODY {BACKGROUND-COLOR: #507ea4}\r\n\r\n";
        QTest::newRow("every occurrence") << "A {BACKGROUND-COLOR: #b8cede}\r\nTD {color: #b8cede}\r\n" << "507ea4" << true
                                          << "A {BACKGROUND-COLOR: #507ea4}\r\nTD {color: #507ea4}\r\n\r\n";
        QTest::newRow("lower-case marker") << "BODY {background-color: #b8cede}\r\n" << "507ea4" << false
                                           << "BODY {background-color: #b8cede}\r\n";
        QTest::newRow("blanks around the colour") << "B {BACKGROUND-COLOR:   #b8cede   }" << "  e6b422 " << true
                                                  << "B {BACKGROUND-COLOR:   #e6b422   }\r\n";
        QTest::newRow("no closing brace") << "B {BACKGROUND-COLOR: #b8cede" << "507ea4" << false
                                          << "B {BACKGROUND-COLOR: #b8cede";
        // Only six hexadecimal digits are a colour; anything else leaves the page alone.
        const QString page = QStringLiteral("B {BACKGROUND-COLOR: #b8cede}\r\nA {color: #b8cede}\r\n");
        for (const char* bad : {"", "1", "<b>x</b>", "b8ced", "b8cede0", "g8cede", "#", "red"})
            QTest::addRow("not a colour: \"%s\"", bad) << page << QString::fromUtf8(bad) << false << page;
        QTest::newRow("leading # allowed") << page << "#507EA4" << true
                                           << "B {BACKGROUND-COLOR: #507EA4}\r\nA {color: #507EA4}\r\n\r\n";
        QTest::newRow("damaged rule mended in place only") << "B {BACKGROUND-COLOR: #}\r\nA {color: #fff}" << "507ea4" << true
                                                           << "B {BACKGROUND-COLOR: #507ea4}\r\nA {color: #fff}\r\n";
        QTest::newRow("empty rule mended") << "B {BACKGROUND-COLOR:}" << "507ea4" << true << "B {BACKGROUND-COLOR: #507ea4}\r\n";
    }
    void rewriteText()
    {
        QFETCH(QString, before);
        QFETCH(QString, colour);
        QFETCH(bool, found);
        QFETCH(QString, after);
        QString text = before;
        QCOMPARE(RewriteBackgroundText(text, colour), found);
        QCOMPARE(text, after);
    }

    void confirmRewritesHelpPageEachTime()
    {
        TestProgram p;
        MainWindowState& f = *p.state;
        const QString help = f.programPath(QStringLiteral("help.htm"));
        const QString original = textfile::readGbk(help).value();
        QVERIFY(original.contains(QStringLiteral("{BACKGROUND-COLOR: #b8cede}")));
        for (int i = 1; i <= 2; ++i) {
            OptionsWindow w(f);
            w.load();
            w.onSwatchClicked(15);
            w.onConfirm();
        }
        QString expected = original;
        expected.replace(QStringLiteral("#b8cede"), QStringLiteral("#507ea4"));
        QCOMPARE(textfile::readGbk(help).value(), expected + QStringLiteral("\r\n\r\n"));
    }

    void missingHelpPageIsPassedOver()
    {
        TestProgram p;
        MainWindowState& f = *p.state;
        QFile::remove(f.programPath(QStringLiteral("help.htm")));
        OptionsWindow w(f);
        w.load();
        w.check(QStringLiteral("Option2"));
        w.onConfirm();
        QCOMPARE(f.options.problemCount, 20L);
        QVERIFY(!QFile::exists(f.programPath(QStringLiteral("help.htm"))));
        QVERIFY(p.ui.shown.isEmpty());
    }

    void toolbarOpensOptions()
    {
        TestProgram p;
        p.state->onToolbarButton(QStringLiteral("w2"));
        QCOMPARE(p.ui.windows, QStringList{QStringLiteral("frmOption")});
    }
};

QTEST_GUILESS_MAIN(OptionsWindowTest)
#include "options_window_test.moc"
