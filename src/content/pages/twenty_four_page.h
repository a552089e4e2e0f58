#pragma once
// The 24-point page: a deal of four cards, the solutions the search finds, one answer
// field per solution.
#include "window/page_context.h"

#include <QString>

struct TwentyFourState;

// Reads the four cards back from game.cards, clears game.solutions and fills it with the solutions.
void FindTwentyFourSolutions(TwentyFourState& game);

// Deals until the search finds a solution and returns the page text; `game` keeps the deal
// and its solutions for the marking.
QString TwentyFourPage(const PageContext& ctx, TwentyFourState& game);
