/*
 * These tests cover the options window and the help-page colour. The window is driven in order:
 * `load()` reads the choices in force, the setters or `choose` press buttons, and `confirm()`
 * writes them into `options` and closes. Text size sets three option strings together. The colour
 * swatches set `colourField`, and on confirm `RewriteBackgroundText` replaces the background
 * colour in `help.htm`, skipping quietly when the file is missing. The toolbar button "w2" opens
 * the window.
 */
#include "base/text_file.h"
#include "shell/dialogs/help_colour.h"
#include "shell/dialogs/options_window.h"
#include "support/test_program.h"

#include <QtTest>

class OptionsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void choicesSetTheVariables_data()
    {
        QTest::addColumn<bool>("choose"); // false: confirm what the window opened with
        QTest::addColumn<long>("count");
        QTest::addColumn<long>("seconds");
        QTest::addColumn<long>("places");
        QTest::addColumn<int>("textSize");
        QTest::addColumn<QStringList>("size"); // options.pageFontSize, options.answerFieldHeight, options.answerFieldFontSize
        QTest::newRow("as opened") << false << 50L << 3L << 4L << int(TextSize::Large) << QStringList{"9", "45", "33"};
        QTest::newRow("20, 8 s, 2 places, middle") << true << 20L << 8L << 2L << int(TextSize::Medium) << QStringList{"6", "32", "22"};
        QTest::newRow("50, 3 s, 3 places, large") << true << 50L << 3L << 3L << int(TextSize::Large) << QStringList{"9", "45", "33"};
        QTest::newRow("10, 5 s, 4 places, small") << true << 10L << 5L << 4L << int(TextSize::Small) << QStringList{"3", "21", "12"};
    }
    void choicesSetTheVariables()
    {
        QFETCH(bool, choose);
        QFETCH(long, count);
        QFETCH(long, seconds);
        QFETCH(long, places);
        QFETCH(int, textSize);
        QFETCH(QStringList, size);
        TestProgram p;
        MainWindowState& f = *p.state;
        // The window opens on the choices in force: confirmed untouched, they stay.
        f.options.problemCount = 50;
        f.options.memoryGameSeconds = 3;
        f.options.decimalPlaces = 4;
        f.options.pageFontSize = QStringLiteral("9");
        OptionsWindow w(f);
        w.load();
        if (choose) {
            QVERIFY(w.setProblemCount(static_cast<int>(count)));
            QVERIFY(w.setMemorySeconds(static_cast<int>(seconds)));
            QVERIFY(w.setDecimalPlaces(static_cast<int>(places)));
            w.setTextSize(static_cast<TextSize>(textSize));
        }
        w.confirm();
        QVERIFY(w.closed());
        QCOMPARE(f.options.problemCount, count);
        QCOMPARE(f.options.memoryGameSeconds, seconds);
        QCOMPARE(f.options.decimalPlaces, places);
        // Example: Small writes page font "3", field height "21" and field font "12" together.
        QCOMPARE((QStringList{f.options.pageFontSize, f.options.answerFieldHeight, f.options.answerFieldFontSize}), size);
    }

    void oneChoicePerFrame()
    {
        TestProgram p;
        OptionsWindow w(*p.state);
        QVERIFY(w.setProblemCount(50));
        w.setTextSize(TextSize::Large);
        // `chosenIndex` is the pressed button's position in its frame: 50 problems and Large are
        // both at index 2.
        QCOMPARE(w.chosenIndex(OptionsWindow::ProblemCountFrame), 2);
        QCOMPARE(w.chosenIndex(OptionsWindow::TextSizeFrame), 2);
        QCOMPARE(w.chosenIndex(OptionsWindow::MemorySecondsFrame), 1); // other frames untouched: 5 s
        // A value no button offers changes nothing.
        QVERIFY(!w.setProblemCount(30));
        QVERIFY(!w.choose(OptionsWindow::DecimalPlacesFrame, 4));
        QCOMPARE(w.problemCount(), 50);
        // Without `load`, decimal places shows the window's own starting choice, 1.
        QCOMPARE(w.decimalPlaces(), 1);
    }

    void swatchesChooseTheColour()
    {
        TestProgram p;
        OptionsWindow w(*p.state);
        w.load();
        QCOMPARE(w.colourField, QStringLiteral("b8cede"));
        // The field's text and its parsed colour change together: "b8cede" has red 0xb8.
        QCOMPARE(w.colourFieldColour.red, 0xb8);
        QVERIFY(w.chooseColour(15));
        QCOMPARE(w.colourField, QStringLiteral("507ea4"));
        QCOMPARE(w.colourFieldColour.green, 0x7e);
        QCOMPARE(w.swatchColours[0].blue, 0x22);
        // Returns the field to the colour it was loaded with.
        w.chooseCurrentColour();
        QCOMPARE(w.colourField, QStringLiteral("b8cede"));
        // Swatch 15 is accepted and 16 is refused, leaving the colour alone.
        QVERIFY(!w.chooseColour(16));
    }

    void rewriteText_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("after");
        // The colour is read from the upper-case "BACKGROUND-COLOR:" rule up to its "}". Every
        // occurrence of that colour is replaced, and the text then ends with CR LF.
        QTest::newRow("default to swatch 15") << "BODY {BACKGROUND-COLOR: #b8cede}\r\n" << "507ea4" << true
                                              << "BODY {BACKGROUND-COLOR: #507ea4}\r\n";
        QTest::newRow("every occurrence") << "A {BACKGROUND-COLOR: #b8cede}\r\nTD {color: #b8cede}\r\n" << "507ea4" << true
                                          << "A {BACKGROUND-COLOR: #507ea4}\r\nTD {color: #507ea4}\r\n";
        // A lower-case marker or a missing closing brace counts as not found, and the text is left
        // unchanged.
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
                                           << "B {BACKGROUND-COLOR: #507EA4}\r\nA {color: #507EA4}\r\n";
        // A rule left without a proper colour gets the new one. Other colours, such as "#fff", are
        // kept.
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
        // Precondition: the copied help page carries the default colour.
        QVERIFY(original.contains(QStringLiteral("{BACKGROUND-COLOR: #b8cede}")));
        // Two rounds make the second confirm read the file the first one rewrote.
        for (int i = 1; i <= 2; ++i) {
            OptionsWindow w(f);
            w.load();
            w.chooseColour(15);
            w.confirm();
        }
        QString expected = original;
        expected.replace(QStringLiteral("#b8cede"), QStringLiteral("#507ea4"));
        // The page ends with one line end however often its colour changes.
        QVERIFY(expected.endsWith(QStringLiteral("\r\n")));
        // The file is read back as GBK and must equal the original with only the colour replaced.
        QCOMPARE(textfile::readGbk(help).value(), expected);
    }

    void missingHelpPageIsPassedOver()
    {
        TestProgram p;
        MainWindowState& f = *p.state;
        // Without `help.htm`, the options still apply, no file is created and no message is
        // raised.
        QFile::remove(f.programPath(QStringLiteral("help.htm")));
        OptionsWindow w(f);
        w.load();
        w.setProblemCount(20);
        w.confirm();
        QCOMPARE(f.options.problemCount, 20L);
        QVERIFY(!QFile::exists(f.programPath(QStringLiteral("help.htm"))));
        QVERIFY(p.ui.shown.isEmpty());
    }

    void toolbarOpensOptions()
    {
        TestProgram p;
        // The button "w2" must open exactly one window, the options window.
        p.state->onToolbarButton(QStringLiteral("w2"));
        QCOMPARE(p.ui.windows, QList<WindowKind>{WindowKind::Options});
    }
};

QTEST_GUILESS_MAIN(OptionsWindowTest)
#include "options_window_test.moc"
