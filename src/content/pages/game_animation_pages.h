#pragma once
// The games whose pages lie beside the program and open in the second pane.
#include <QString>

// Whether the game with this code has a page of its own.
bool IsGameAnimationCode(long code);
// The page of the game with this code, below the program folder; "" when the code has no
// page of its own.
QString GameAnimationPath(long code);
