#pragma once
// What the level game is handed instead of the window: its own state and timers, the random
// source, the topic code of the game on screen, the tree (the game ends once its node is no
// longer selected), the main pane with the page's bound elements, and the message port.
#include "base/random_source.h"
#include "platform/browser_pane.h"
#include "platform/controls.h"
#include "platform/tree_view.h"
#include "platform/ui_port.h"
#include "window/event_bindings.h"
#include "window/page_state.h"

#include <QString>
#include <functional>

class WindowState;

struct LevelGameContext {
    // Implicit, as PageContext: a caller that holds the window hands it over as it is.
    LevelGameContext(WindowState& state); // NOLINT(google-explicit-constructor)

    RandomSource& rnd;
    LevelGameState& game;
    Timer& questionTimer;
    Timer& secondsTimer;
    QString& topicCode;
    const TreeView& tree;
    BrowserPane& mainPane;
    EventBindings& bound;
    UiPort& ui;
    // Binds a variable to an element of a shown page, as the window binds its own.
    std::function<void(Bound& var, dom::Node* node)> bind;
};
