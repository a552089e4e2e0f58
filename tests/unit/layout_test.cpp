/*
 * Checks the pane layout that MainWindowState::resize computes from the window size and two band
 * heights, and the clock geometry derived from it. Each case builds its own TestProgram, so no
 * layout carries over between cases.
 */
#include "shell/clock_panel.h"
#include "support/test_program.h"

#include <QtTest>

class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void designSize()
    {
        TestProgram p;
        MainWindowState& f = *p.state;
        // With a 870-twip top band and a 345-twip bottom band, the strip sits 3 twips under the
        // band and is 8 twips narrower than the window: 11085 - 8 = 11077.
        f.resize(11085, 7770, 870, 345);
        QCOMPARE(f.tabStripRect.Left, 2.0f);
        QCOMPARE(f.tabStripRect.Top, 873.0f);
        QCOMPARE(f.tabStripRect.Width, 11077.0f);
        // The top band counts 1.2 times, so 7770 - 1044 - 345 = 6381.
        QCOMPARE(f.tabStripRect.Height, static_cast<float>(7770 - 870 * 1.2 - 345));
        QCOMPARE(f.treeRect.Width, 3135.0f);
        QCOMPARE(f.mainPaneRect.Left, f.treeRect.Left + f.treeRect.Width + 5);
        QCOMPARE(f.mainPaneRect.Top, f.treeRect.Top);
        QCOMPARE(f.mainPaneRect.Height, f.treeRect.Height);
    }
    void panesShareOneRectangleAfterAnyResize()
    {
        TestProgram p;
        MainWindowState& f = *p.state;
        for (float w : {11085.0f, 20000.0f, 9000.0f}) {
            f.resize(w, 7770, 870, 345);
            // The side pane and clock panel must keep matching the main pane at wide and narrow
            // widths, while the tree keeps its fixed width.
            for (const TwipRect* r : {&f.sidePaneRect, &f.clockPanelRect}) {
                QCOMPARE(r->Left, f.mainPaneRect.Left);
                QCOMPARE(r->Top, f.mainPaneRect.Top);
                QCOMPARE(r->Width, f.mainPaneRect.Width);
                QCOMPARE(r->Height, f.mainPaneRect.Height);
            }
            QCOMPARE(f.treeRect.Width, 3135.0f);
        }
    }
    // The face is the 344-pixel picture: centre half its size, second hand 200 twips short.
    void clockCentreFromTheFace()
    {
        TestProgram p;
        MainWindowState& f = *p.state;
        DrawClockHands(f, QTime(3, 0, 0)); // a tick before the first layout has no centre yet
        f.resize(11085, 7770, 870, 345);
        QCOMPARE(f.clock.centerX, 2580.0f);
        QCOMPARE(f.clock.centerY, 2580.0f);
        QCOMPARE(f.clock.radius, 2380.0f);
        // All three hands must start at the centre that the layout computed.
        const ClockPanel& c = *ClockPanelOf(f);
        for (const ClockLine* line : {&c.secondHand, &c.minuteHand, &c.hourHand}) {
            QCOMPARE(line->X1, 2580.0f);
            QCOMPARE(line->Y1, 2580.0f);
        }
    }
    void minimizedChangesNothing()
    {
        TestProgram p;
        MainWindowState& f = *p.state;
        f.resize(11085, 7770, 870, 345);
        const TwipRect before = f.mainPaneRect;
        const float radius = f.clock.radius;
        // A zero height stands for a minimized window; the earlier sizes and the positive clock
        // radius must survive it.
        f.resize(11085, 0, 870, 345);
        QCOMPARE(f.mainPaneRect.Width, before.Width);
        QCOMPARE(f.mainPaneRect.Height, before.Height);
        QCOMPARE(f.clock.radius, radius);
        QVERIFY(f.clock.radius > 0);
    }
};

QTEST_GUILESS_MAIN(LayoutTest)
#include "layout_test.moc"
