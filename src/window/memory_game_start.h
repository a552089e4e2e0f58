#pragma once
// What the memory game's kind is handed when its page starts the countdown: the page's
// context, the seconds the cards show, the game's own state and its countdown timer.
#include "platform/controls.h"
#include "window/page_context.h"
#include "window/page_state.h"

class MainWindowState;

struct MemoryGameStart {
    // Implicit, as PageContext: a caller that holds the window hands it over as it is.
    MemoryGameStart(MainWindowState& state); // NOLINT(google-explicit-constructor)

    PageContext page;
    long seconds;
    MemoryGameState& game;
    Timer& countdown;
};
