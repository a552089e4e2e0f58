#pragma once
// The window's own timers: the exercise stopwatch and the start page's delay.
#include "platform/browser_pane.h"
#include "platform/controls.h"
#include "window/exercise_on_screen.h"
#include "window/page_state.h"

#include <QString>

struct StartPageRequest;

// A second of the open exercise, shown in the status bar's panel 1.
void StopwatchTick(ExerciseOnScreen& exercise, StatusBar& statusBar);

// What the start page's delay reads and writes when it fires.
struct StartPageDelay {
    Timer& timer;
    QString host; // the maker's web server as it is set now; empty when there is none
    StartPageRequest& request;
    bool historyListShown;
    BrowserPane& mainPane;
};
// The delay's one tick: the web start page opened, unless the child has opened a page since.
void StartPageDelayTick(const StartPageDelay& delay);
