#pragma once
// The level game's root shows the speeds; each of its four games starts from its own node.
// Its codes are decoded here and in level_game.h, nowhere else.
#include "window/level_game_context.h"

#include <QString>

inline constexpr long kLevelGameRoot = 5111;
// The four games, + - × ÷ in this order.
inline constexpr long kFirstLevelGame = 511102, kLastLevelGame = 511105;
constexpr bool IsLevelGameCode(long code) { return code >= kFirstLevelGame && code <= kLastLevelGame; }


// "难度选择：" and the three speed radios.
QString LevelGameSpeedPage(const LevelGameState& game);
// A game's code: the speeds, the countdown note, and the game's timers started.
QString StartLevelGame(const LevelGameContext& f, long code);
