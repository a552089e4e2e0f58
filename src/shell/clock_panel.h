#pragma once
// The clock panel's own controls: the time-setting texts, the freeze box
// and the three hands, driven by clockTicker and the spinners.
#include <QString>
#include <QTime>
#include <functional>

class WindowState;

// The clock face's inner width and height: its 344 × 344 pixel picture, in twips.
inline constexpr float kClockFaceTwips = 344 * 15;

struct ClockLine {
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

struct ClockPanel {
    QString hoursText = QStringLiteral("22"); // hours
    QString minutesText = QStringLiteral("23"); // minutes
    QString secondsText = QStringLiteral("56"); // seconds
    bool frozen = false;                  // ticked: the clock stands still
    ClockLine secondHand, minuteHand, hourHand;        // second, minute, hour hand
    // The view repaints after every change.
    std::function<void()> onChanged;
    void changed() const { if (onChanged) onChanged(); }
};

// Makes the panel of a new main window and wires clockTicker to it.
void InstallClockPanel(WindowState& f);
// The panel of a main window (null before InstallClockPanel).
ClockPanel* ClockPanelOf(const WindowState& f);

// The hour hand's angle for an hour value (0 to 23) and the minute hand's angle.
float HourAngleOf(double hour, float minuteAngle);
// Moves a hand's free end to the angle (degrees clockwise from 12) at the length.
void MoveHand(const WindowState& f, ClockLine& line, float angle, float length);
float SecondHandLength(const WindowState& f);
float MinuteHandLength(const WindowState& f);
float HourHandLength(const WindowState& f);

// All three hands and texts from a time of day.
void DrawClockHands(WindowState& f, const QTime& now);
// The boxes were typed into or stepped: the hands show the time they hold.
void onClockTextsChanged(WindowState& f);
// clockTicker's tick: the computer's time.
void onClockTick(WindowState& f);
// The freeze box was clicked to the given state.
void onFreezeClicked(WindowState& f, bool ticked);
void onHoursDown(WindowState& f);
void onHoursUp(WindowState& f);
void onMinutesDown(WindowState& f);
void onMinutesUp(WindowState& f);
void onSecondsDown(WindowState& f);
void onSecondsUp(WindowState& f);
