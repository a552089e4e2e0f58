#pragma once
// The 24-point page: a deal of four cards, the solutions the search finds, one answer
// field per solution.
#include <QString>

class MainWindowState;

// Reads the four cards back from twentyFour.cards, clears twentyFour.solutions and fills it with the solutions;
// the scratch arrays of MainWindowState keep the last pair-of-pairs combinations.
void FindTwentyFourSolutions(MainWindowState& f);

// Deals until the search finds a solution and returns the page text.
QString TwentyFourPage(MainWindowState& f);
