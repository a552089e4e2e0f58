#pragma once
// The arithmetic level game: attempts of ten timed questions of one operation,
// answered with four radios; a faultless attempt passes a level.
#include "window/level_game_context.h"

#include <QString>

namespace levelgame {

// The operation a game code stands for: 0 +, 1 -, 2 ×, 3 ÷; -1 for any other code.
int OperationOf(const QString& topicCode);
// The passed-level counter of an operation.
long& LevelIndex(const LevelGameContext& f, int op);

// The three speed radios, the one of the current speed ticked.
QString SpeedRadios(long questionMs);

// Ties levelQuestionTimer and levelSecondsTimer to the game's tick handlers (once is enough; again is harmless).
void InstallLevelGameTimers(const LevelGameContext& f);

// A new attempt: question and score back to 0, histories emptied, countdown off.
void ResetLevelRound(const LevelGameContext& f);
// After a passed level: the operand bound from all four level counters.
void RaiseLevelOperandBound(const LevelGameContext& f);

// The question tick and the seconds countdown.
void onLevelQuestionTick(const LevelGameContext& f);
void onLevelSecondsTick(const LevelGameContext& f);

// A game message box. The question timer is held while it is open, so no question
// is drawn under it; the caller starts the timer afresh once it is closed.
void LevelMessage(const LevelGameContext& f, const QString& text);

// The page's answer radio R1..R4 (0-based) or speed radio n1..n3 was released.
void OnAnswerReleased(const LevelGameContext& f, int index);
void OnSpeedReleased(const LevelGameContext& f, int index);

} // namespace levelgame
