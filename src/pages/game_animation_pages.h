#pragma once
// The games whose pages lie beside the program and open in the second pane.
class MainWindowState;

// Opens the page of the game with this code in sidePane and brings that pane to the
// front; false when the code has no page of its own.
bool OpenGameAnimation(MainWindowState& f, long code);
