#pragma once
// What the memory game is handed instead of the window: the page's context, the seconds the
// cards show (as the options hold them now), the game's own state, its countdown timer, and
// the main pane whose page the countdown turns over, with a way to bind the pane's document.
#include "platform/browser_pane.h"
#include "platform/controls.h"
#include "window/page_context.h"
#include "window/page_state.h"

#include <functional>

class WindowState;

struct MemoryGameContext {
    // Implicit, as PageContext: a caller that holds the window hands it over as it is.
    MemoryGameContext(WindowState& state); // NOLINT(google-explicit-constructor)

    PageContext page;
    const long& seconds;
    MemoryGameState& game;
    Timer& countdown;
    BrowserPane& mainPane;
    // Binds the window's document variable to the main pane's document.
    std::function<void()> bindDocument;
};
