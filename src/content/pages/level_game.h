#pragma once
// The arithmetic level game: attempts of ten timed questions of one operation,
// answered with four radios; a faultless attempt passes a level.
#include <QString>

class MainWindowState;

namespace levelgame {

// The operation a game code stands for: 0 +, 1 -, 2 ×, 3 ÷; -1 for any other code.
int OperationOf(const QString& topicCode);
// The passed-level counter of an operation.
long& LevelIndex(MainWindowState& f, int op);

// The three speed radios, the one of the current speed ticked.
QString SpeedRadios(long questionMs);

// Ties levelQuestionTimer and levelSecondsTimer to the game's tick handlers (once is enough; again is harmless).
void InstallLevelGameTimers(MainWindowState& f);

// A new attempt: question and score back to 0, histories emptied, countdown off.
void ResetLevelRound(MainWindowState& f);
// After a passed level: the operand bound from all four level counters.
void RaiseLevelOperandBound(MainWindowState& f);

// The question tick and the seconds countdown.
void onLevelQuestionTick(MainWindowState& f);
void onLevelSecondsTick(MainWindowState& f);

// A game message box. The question timer is held while it is open, so no question
// is drawn under it; the caller starts the timer afresh once it is closed.
void LevelMessage(MainWindowState& f, const QString& text);

} // namespace levelgame
