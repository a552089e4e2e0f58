#include "window/memory_game_context.h"

#include "window/window_state.h"

MemoryGameContext::MemoryGameContext(WindowState& state)
    : page(state), seconds(state.options.memoryGameSeconds), game(state.memoryGame), countdown(state.memoryCountdown),
      mainPane(state.mainPane), bindDocument([&state] { state.bindDocument(state.bound.document, state.mainPane); })
{
}
