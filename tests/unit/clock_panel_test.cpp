/*
 * Tests the clock panel of the time page. DrawClockHands turns a time into three hand angles,
 * zero-padded hour, minute and second texts, and a line from the clock centre for each hand. The
 * spinner handlers step one text box with wrap-around and then redraw every hand from the boxes.
 * The freeze handler switches the window's clock ticker on and off, and clicking the clock's
 * control draws the time at once. Each test builds its own TestProgram and calls layOut before
 * drawing, because hand lengths come from the clock radius.
 */
#include "shell/clock_panel.h"
#include "base/number_helpers.h"
#include "support/test_program.h"

#include <QtTest>
#include <cmath>

namespace {
// A fixed centre of (2580, 2580) and radius 2380 let the tests compute each hand's end point;
// without a layout the radius is 0 and hands have no length.
void layOut(MainWindowState& f)
{
    f.clock.centerX = 2580;
    f.clock.centerY = 2580;
    f.clock.radius = 2380;
}

// Where a hand of this angle and length ends, by the panel's rule.
QPointF endOf(const MainWindowState& f, double angle, double length)
{
    // Angles run clockwise from 12, so 90 is subtracted to make 0 point up on a screen whose y
    // grows downward: angle 0 gives r = -π/2 and an end at (cx, cy - length), e.g. (2580, 200) for
    // the full-radius second hand.
    const double r = (angle - 90) / 180 * 3.14159265358979;
    return {f.clock.centerX + length * std::cos(r), f.clock.centerY + length * std::sin(r)};
}

// A small tolerance, since the line ends are floats and π is truncated here.
bool near(float a, double b) { return std::abs(a - b) < 0.05; }
} // namespace

class ClockPanelTest : public QObject {
    Q_OBJECT
private slots:
    void anglesFromTheTime_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<float>("second");
        QTest::addColumn<float>("minute");
        QTest::addColumn<float>("hour");
        QTest::addColumn<QStringList>("texts"); // hoursText, minutesText, secondsText
        // Seconds and minutes take 6° each, and the hour takes 30° per hour on a twelve-hour face
        // plus 0.5° per minute: 15:30 gives 3×30+15 = 105 and 23:59 gives 330+29.5 = 359.5.
        // Seconds never move the minute hand (09:05:07 gives 30), and noon gives 360 while
        // midnight gives 0.
        QTest::newRow("15:30:00") << QTime(15, 30, 0) << 0.0f << 180.0f << 105.0f << QStringList{"15", "30", "00"};
        QTest::newRow("12 o'clock") << QTime(12, 0, 0) << 0.0f << 0.0f << 360.0f << QStringList{"12", "00", "00"};
        QTest::newRow("midnight") << QTime(0, 0, 0) << 0.0f << 0.0f << 0.0f << QStringList{"00", "00", "00"};
        QTest::newRow("09:05:07") << QTime(9, 5, 7) << 42.0f << 30.0f << 272.5f << QStringList{"09", "05", "07"};
        QTest::newRow("23:59:59") << QTime(23, 59, 59) << 354.0f << 354.0f << 359.5f << QStringList{"23", "59", "59"};
    }
    void anglesFromTheTime()
    {
        QFETCH(QTime, time);
        QFETCH(float, second);
        QFETCH(float, minute);
        QFETCH(float, hour);
        QFETCH(QStringList, texts);
        TestProgram p;
        MainWindowState& f = *p.state;
        layOut(f);
        DrawClockHands(f, time);
        QCOMPARE(f.clock.secondAngle, second);
        QCOMPARE(f.clock.minuteAngle, minute);
        QCOMPARE(f.clock.hourAngle, hour);
        const ClockPanel& c = *ClockPanelOf(f);
        QCOMPARE((QStringList{c.hoursText, c.minutesText, c.secondsText}), texts);
        // The second hand spans the full radius, the minute hand four fifths of it (1904) and the
        // hour hand the radius divided by 1.5.
        const struct { const ClockLine& line; double angle, length; } hands[] = {
            {c.secondHand, second, 2380}, {c.minuteHand, minute, 2380.0 / 5 * 4}, {c.hourHand, hour, 2380 / 1.5}};
        for (const auto& h : hands) {
            const QPointF end = endOf(f, h.angle, h.length);
            QVERIFY(near(h.line.X2, end.x()) && near(h.line.Y2, end.y()));
            // Every hand starts at the clock centre.
            QCOMPARE(h.line.X1, f.clock.centerX);
            QCOMPARE(h.line.Y1, f.clock.centerY);
        }
    }

    void handsPointTheRightWay()
    {
        TestProgram p;
        MainWindowState& f = *p.state;
        layOut(f);
        DrawClockHands(f, QTime(15, 30, 0));
        const ClockPanel& c = *ClockPanelOf(f);
        // The second hand at 0° ends straight up at 2580 - 2380 = 200, and the minute hand at 180°
        // ends straight down, 1904 below the centre.
        QVERIFY(near(c.secondHand.X2, 2580) && near(c.secondHand.Y2, 200));           // second hand at 12
        QVERIFY(near(c.minuteHand.X2, 2580) && near(c.minuteHand.Y2, 2580 + 1904));    // minute hand at 6
        // 105° is just past 3 o'clock, so the hour hand ends to the right of the centre and below
        // it.
        QVERIFY(c.hourHand.X2 > 2580 && c.hourHand.Y2 > 2580);                      // hour hand between 3 and 4
    }

    // Hours wrap within 0..23 and minutes and seconds within 0..59. A box is read by its leading
    // number: "ab" and "" count as 0, so down wraps to the top value and up gives 1, and "12abc"
    // counts as 12. Results are not zero-padded ("10" down gives "9"), and a fraction keeps its
    // part (7.5 becomes 8.5).
    void spinnersWrap_data()
    {
        QTest::addColumn<int>("spinner"); // 1 hours, 2 minutes, 3 seconds
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("hours 0 down") << 1 << false << "0" << "23";
        QTest::newRow("hours 23 up") << 1 << true << "23" << "0";
        QTest::newRow("hours 09 up") << 1 << true << "09" << "10";
        QTest::newRow("hours 10 down") << 1 << false << "10" << "9";
        QTest::newRow("hours letters down") << 1 << false << "ab" << "23";
        QTest::newRow("hours letters up") << 1 << true << "ab" << "1";
        QTest::newRow("hours fraction") << 1 << true << "7.5" << "8.5";
        QTest::newRow("minutes 59 up") << 2 << true << "59" << "0";
        QTest::newRow("minutes 0 down") << 2 << false << "0" << "59";
        QTest::newRow("minutes letters down") << 2 << false << "x" << "59";
        QTest::newRow("minutes leading number") << 2 << true << "12abc" << "13";
        QTest::newRow("seconds 59 up") << 3 << true << "59" << "0";
        QTest::newRow("seconds 0 down") << 3 << false << "0" << "59";
        QTest::newRow("seconds letters up") << 3 << true << "" << "1";
    }
    void spinnersWrap()
    {
        QFETCH(int, spinner);
        QFETCH(bool, up);
        QFETCH(QString, before);
        QFETCH(QString, after);
        TestProgram p;
        MainWindowState& f = *p.state;
        layOut(f);
        ClockPanel& c = *ClockPanelOf(f);
        // Box pointers and the handler table below are both indexed by spinner - 1.
        QString* box[] = {&c.hoursText, &c.minutesText, &c.secondsText};
        *box[spinner - 1] = before;
        using Step = void (*)(WindowState&);
        // Each row holds the down handler first and the up handler second, matching up ? 1 : 0.
        const Step steps[3][2] = {{onHoursDown, onHoursUp}, {onMinutesDown, onMinutesUp},
                                  {onSecondsDown, onSecondsUp}};
        steps[spinner - 1][up ? 1 : 0](f);
        QCOMPARE(*box[spinner - 1], after);
        // Every hand shows the time in the boxes, the hour hand moved on by the minutes.
        const float minute = static_cast<float>(numbers::Val(c.minutesText) * 6);
        QCOMPARE(f.clock.secondAngle, static_cast<float>(numbers::Val(c.secondsText) * 6));
        QCOMPARE(f.clock.minuteAngle, minute);
        QCOMPARE(f.clock.hourAngle, HourAngleOf(numbers::Val(c.hoursText), minute));
        const QPointF end = endOf(f, f.clock.hourAngle, HourHandLength(f));
        QVERIFY(near(c.hourHand.X2, end.x()) && near(c.hourHand.Y2, end.y()));
    }

    void spinnerAngles()
    {
        TestProgram p;
        MainWindowState& f = *p.state;
        layOut(f);
        ClockPanel& c = *ClockPanelOf(f);
        c.minutesText = QStringLiteral("29");
        // Minutes 29 stepped up become 30, giving 180°; the hours box still holds a fresh panel's
        // "22", so the hour hand sits at 10×30 + 30×0.5 = 315.
        onMinutesUp(f);
        QCOMPARE(f.clock.minuteAngle, 180.0f);
        QCOMPARE(f.clock.hourAngle, 315.0f); // 22:30: the hour hand halfway from 10 to 11
        c.hoursText = QStringLiteral("14");
        // Hours 14 stepped up become 15: 3×30 plus the 15° share of 30 minutes gives 105.
        onHoursUp(f);
        QCOMPARE(f.clock.hourAngle, 105.0f); // 15 with the stepped minute share
        c.secondsText = QStringLiteral("0");
        // Seconds 0 stepped down wrap to 59, giving 59×6 = 354.
        onSecondsDown(f);
        QCOMPARE(f.clock.secondAngle, 354.0f);
        const QPointF end = endOf(f, 105, 2380 / 1.5);
        QVERIFY(near(c.hourHand.X2, end.x()) && near(c.hourHand.Y2, end.y()));
    }

    void freezeBoxStopsTheTick()
    {
        TestProgram p;
        MainWindowState& f = *p.state;
        layOut(f);
        ClockPanel& c = *ClockPanelOf(f);
        // The ticker runs from the moment the program is built.
        QVERIFY(f.clockTicker.enabled());
        onFreezeClicked(f, true);
        QVERIFY(!f.clockTicker.enabled());
        c.hoursText = QStringLiteral("5");
        f.clockTicker.fire(); // a stopped timer does not tick
        QCOMPARE(c.hoursText, QStringLiteral("5"));
        onFreezeClicked(f, false);
        QVERIFY(f.clockTicker.enabled());
        // After unfreezing, a single tick overwrites the hand-set "5" with the current hour as two
        // digits.
        f.clockTicker.fire(); // the next tick shows the computer's time again
        QCOMPARE(c.hoursText.size(), 2);
        QCOMPARE(c.hoursText.toInt(), QTime::currentTime().hour());
    }

    // The clock shows its hands as soon as it is opened, not a second later at its first
    // tick; a time set by hand stays as set.
    void openingTheClockShowsTheTimeAtOnce()
    {
        TestProgram p;
        // start runs the program fully, so the tab is selected by its caption and the click on q77
        // goes through the real window.
        p.start();
        MainWindowState& f = *p.state;
        f.tabs.select(f.tabs.captions().indexOf(QStringLiteral("时间转换")));
        f.onTabClicked();
        layOut(f);
        ClockPanel& c = *ClockPanelOf(f);
        // Clearing the hours first makes the check below prove that the click itself filled the
        // box.
        c.hoursText.clear();
        p.click(QStringLiteral("q77"));
        // The opened clock panel must be first in the window's z-order.
        QCOMPARE(f.zOrder.value(0), ScreenPane::ClockPanel);
        QCOMPARE(c.hoursText.toInt(), QTime::currentTime().hour());
        QVERIFY(!near(c.secondHand.X2, 0));
        // While frozen, opening the clock again must not overwrite a time set by hand.
        onFreezeClicked(f, true);
        c.hoursText = QStringLiteral("05");
        p.click(QStringLiteral("q77"));
        QCOMPARE(c.hoursText, QStringLiteral("05"));
    }

    void tickBeforeLayoutIsHarmless()
    {
        TestProgram p;
        MainWindowState& f = *p.state;
        int repaints = 0;
        // onChanged counts the repaints the panel asks for.
        ClockPanelOf(f)->onChanged = [&] { ++repaints; };
        f.clockTicker.fire();
        QCOMPARE(repaints, 1);
        // Before layOut the centre and radius are still unset, so a tick still repaints once but
        // the second hand's end stays at 0.
        QCOMPARE(ClockPanelOf(f)->secondHand.X2, 0.0f); // no length yet
    }

    void eachWindowHasItsOwnPanel()
    {
        // Two programs alive at once: changing the first program's panel must leave the second
        // one's default "22" untouched.
        auto a = std::make_unique<TestProgram>();
        TestProgram b;
        ClockPanelOf(*a->state)->hoursText = QStringLiteral("1");
        QCOMPARE(ClockPanelOf(*b.state)->hoursText, QStringLiteral("22"));
    }
};

QTEST_GUILESS_MAIN(ClockPanelTest)
#include "clock_panel_test.moc"
