/*
 * Keeps one ClockPanel for each main window in a registry keyed by its WindowState, and moves the
 * clock's three hands. InstallClockPanel puts the panel in a shared holder captured by the
 * clockTicker handler, so the panel lives exactly as long as that handler. Each tick calls
 * DrawClockHands with the current time, which sets the angles, the hand ends and the texts.
 * Spinners and typing go through onClockTextsChanged, which takes the angles from the texts
 * instead. Each of these ends by calling the panel's changed.
 */
#include "shell/clock_panel.h"

#include "window/window_state.h"
#include "base/number_helpers.h"

#include <cmath>
#include <map>
#include <memory>

namespace {

// The panel lives as long as its window's clockTicker handler; the map only finds it.
std::map<const WindowState*, ClockPanel*>& registry()
{
    static std::map<const WindowState*, ClockPanel*> panels;
    return panels;
}

struct OwnedPanel {
    const WindowState* state;
    ClockPanel panel;
    ~OwnedPanel()
    {
        auto it = registry().find(state);
        // Erased only while the entry still points at this panel, so a later panel installed for
        // the same window keeps its entry.
        if (it != registry().end() && it->second == &panel) registry().erase(it);
    }
};

ClockPanel& panelOf(WindowState& f)
{
    // A handler reached before installation installs the panel then.
    if (!ClockPanelOf(f)) InstallClockPanel(f);
    return *ClockPanelOf(f);
}

QString twoDigits(int v) { return numbers::ZeroPad(v, 2); }

// One spinner click: the box's leading number stepped, wrapping at the ends.
QString stepped(const QString& text, int top, bool up)
{
    // Example for hours: 22 up gives 23, 23 up wraps to 0, 0 down wraps to 23; anything above top
    // also wraps to 0 going up.
    const double v = numbers::Val(text);
    if (up) return v < top ? numbers::NumText(v + 1) : QStringLiteral("0");
    return v > 0 ? numbers::NumText(v - 1) : QString::number(top);
}

void stepHours(WindowState& f, bool up)
{
    ClockPanel& p = panelOf(f);
    p.hoursText = stepped(p.hoursText, 23, up);
    onClockTextsChanged(f);
}

void stepMinutes(WindowState& f, bool up)
{
    ClockPanel& p = panelOf(f);
    p.minutesText = stepped(p.minutesText, 59, up);
    onClockTextsChanged(f);
}

void stepSeconds(WindowState& f, bool up)
{
    ClockPanel& p = panelOf(f);
    p.secondsText = stepped(p.secondsText, 59, up);
    onClockTextsChanged(f);
}

} // namespace

void InstallClockPanel(WindowState& f)
{
    auto owned = std::make_shared<OwnedPanel>();
    owned->state = &f;
    // The registry holds a raw pointer; the only owner is the lambda's copy of owned, so replacing
    // onTick frees the panel and its destructor drops the entry.
    registry()[&f] = &owned->panel;
    WindowState* state = &f;
    f.clockTicker.onTick = [state, owned] { onClockTick(*state); };
}

ClockPanel* ClockPanelOf(const WindowState& f)
{
    auto it = registry().find(&f);
    return it == registry().end() ? nullptr : it->second;
}

float HourAngleOf(double hour, float minuteAngle)
{
    // The hour hand turns 30 degrees an hour, and share adds the minute hand's fraction of that.
    // Example: 15:30 gives a minute angle of 180 and a share of 15; hour 15 is over 12, so (15 −
    // 12) × 30 + 15 = 105.
    const double share = static_cast<double>(minuteAngle) / 360.0 * 30.0;
    if (hour > 12) return static_cast<float>((hour - 12) * (360.0 / 12.0) + share);
    return static_cast<float>(hour * (360.0 / 12.0) + share);
}

void MoveHand(const WindowState& f, ClockLine& line, float angle, float length)
{
    // Taking 90 off turns degrees clockwise from 12 into an angle from the x axis. With y growing
    // downward, angle 0 puts the end straight above the centre. Angle 90 gives r = 0, straight
    // right: the 3 o'clock mark.
    const double r = (static_cast<double>(angle) - 90.0) / 180.0 * 3.14159265358979;
    line.X1 = f.clock.centerX;
    line.Y1 = f.clock.centerY;
    line.X2 = static_cast<float>(f.clock.centerX + static_cast<double>(length) * std::cos(r));
    line.Y2 = static_cast<float>(f.clock.centerY + static_cast<double>(length) * std::sin(r));
}

float SecondHandLength(const WindowState& f) { return f.clock.radius; }
// The second hand reaches the full radius, the minute hand four fifths of it and the hour hand two
// thirds.
float MinuteHandLength(const WindowState& f) { return static_cast<float>(f.clock.radius / 5.0 * 4.0); }
float HourHandLength(const WindowState& f) { return static_cast<float>(f.clock.radius / 1.5); }

void DrawClockHands(WindowState& f, const QTime& now)
{
    ClockPanel& p = panelOf(f);
    f.clock.secondAngle = static_cast<float>(now.second() * (360.0 / 60.0));
    f.clock.minuteAngle = static_cast<float>(now.minute() * (360.0 / 60.0));
    // Seconds and minutes turn 6 degrees each; the hour angle needs the minute angle, so it is set
    // after it.
    f.clock.hourAngle = HourAngleOf(now.hour(), f.clock.minuteAngle);
    MoveHand(f, p.secondHand, f.clock.secondAngle, SecondHandLength(f));
    MoveHand(f, p.minuteHand, f.clock.minuteAngle, MinuteHandLength(f));
    MoveHand(f, p.hourHand, f.clock.hourAngle, HourHandLength(f));
    // Zero-padded to two digits, e.g. 9 becomes 09.
    p.secondsText = twoDigits(now.second());
    p.minutesText = twoDigits(now.minute());
    p.hoursText = twoDigits(now.hour());
    p.changed();
}

void onClockTextsChanged(WindowState& f)
{
    // All three hands follow the boxes, as the live clock sets them: the hour hand also
    // moves on with the minutes.
    ClockPanel& p = panelOf(f);
    // Unlike DrawClockHands this leaves the texts alone, so what was typed stays as typed.
    f.clock.secondAngle = static_cast<float>(numbers::Val(p.secondsText) * (360.0 / 60.0));
    f.clock.minuteAngle = static_cast<float>(numbers::Val(p.minutesText) * (360.0 / 60.0));
    f.clock.hourAngle = HourAngleOf(numbers::Val(p.hoursText), f.clock.minuteAngle);
    MoveHand(f, p.secondHand, f.clock.secondAngle, SecondHandLength(f));
    MoveHand(f, p.minuteHand, f.clock.minuteAngle, MinuteHandLength(f));
    MoveHand(f, p.hourHand, f.clock.hourAngle, HourHandLength(f));
    p.changed();
}

void onClockTick(WindowState& f)
{
    DrawClockHands(f, QTime::currentTime());
}

void onFreezeClicked(WindowState& f, bool ticked)
{
    ClockPanel& p = panelOf(f);
    p.frozen = ticked;
    // With the ticker off, ticks no longer overwrite the texts the user sets.
    f.clockTicker.setEnabled(!ticked);
    p.changed();
}

// Each spinner button steps its box by one, wrapping, and the hands follow through
// onClockTextsChanged.
void onHoursDown(WindowState& f) { stepHours(f, false); }
void onHoursUp(WindowState& f) { stepHours(f, true); }
void onMinutesDown(WindowState& f) { stepMinutes(f, false); }
void onMinutesUp(WindowState& f) { stepMinutes(f, true); }
void onSecondsDown(WindowState& f) { stepSeconds(f, false); }
void onSecondsUp(WindowState& f) { stepSeconds(f, true); }
