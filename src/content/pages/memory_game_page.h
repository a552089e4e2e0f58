#pragma once
// The memory game of the games tab: eight cards to remember while the memory countdown
// runs, then one question about them. Its page, its start and its countdown live here;
// its marking is the kind's rule (Marking::MemoryAnswer).
#include "window/memory_game_context.h"

#include <QString>

// A fresh page drawn from the context's random source. The cards stand in the element
// "img8" (the countdown turns them face down), the seconds left in the field "miao"
// (starting at seconds), the question's answer in the tag of the field "answer", then
// the finish button. The question shows itself in the view once the seconds have run out.
QString MemoryGamePage(const PageContext& c, long seconds);
// The page of a fresh game; its countdown starts afresh with it.
QString StartMemoryGame(const MemoryGameContext& game);
// The countdown's tick: the seconds left shown, and at 0 the cards turned face down and the
// countdown stopped. A page without the game's fields (another page opened since) only counts.
void MemoryCountdownTick(const MemoryGameContext& game);
