#pragma once
// The level game's root shows the speeds; each of its four games starts from its own node.
#include <QString>

class MainWindowState;
struct LevelGameState;

// "难度选择：" and the three speed radios.
QString LevelGameSpeedPage(const LevelGameState& game);
// Codes 511102 to 511105: the speeds, the countdown note, and the game's timers started.
QString StartLevelGame(MainWindowState& f, long code);
