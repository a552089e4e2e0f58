#pragma once
// The games whose pages lie beside the program and open in the second pane.
class MainWindowState;

// Whether the game with this code has a page of its own.
bool IsGameAnimationCode(long code);
// Opens the page of the game with this code in sidePane and brings that pane to the
// front; false when the code has no page of its own.
bool OpenGameAnimation(MainWindowState& f, long code);
