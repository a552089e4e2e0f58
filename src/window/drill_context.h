#pragma once
// What a drill whose page the marking reads back is handed: the page's context, the exercise
// session that keeps what the page leaves for its marking, and the status bar that shows the
// drill's problem count.
#include "platform/controls.h"
#include "window/page_context.h"
#include "window/page_state.h"

class WindowState;

struct DrillContext {
    // Implicit, as PageContext: a caller that holds the window hands it over as it is.
    DrillContext(WindowState& state); // NOLINT(google-explicit-constructor)

    PageContext page;
    ExerciseSession& session;
    StatusBar& statusBar;
};
