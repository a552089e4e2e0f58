#include "window/memory_game_start.h"

#include "window/main_window_state.h"

MemoryGameStart::MemoryGameStart(MainWindowState& state)
    : page(state), seconds(state.options.memoryGameSeconds), game(state.memoryGame), countdown(state.memoryCountdown)
{
}
