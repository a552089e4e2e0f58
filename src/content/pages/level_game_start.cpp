/*
 * Builds a level game's start page: the speed radios and, for one of the three known speeds, a
 * note of the seconds before the first question. It also installs the timers, resets the attempt,
 * starts the question timer and sets the starting operand bound.
 */
#include "pages/level_game_start.h"

#include "window/level_game_context.h"
#include "pages/level_game.h"

namespace {
const QString kHeading = QStringLiteral("难度选择：<br><br>");
}

QString LevelGameSpeedPage(const LevelGameState& game) { return kHeading + levelgame::SpeedRadios(game.questionMs); }

QString StartLevelGame(const LevelGameContext& f, long code)
{
    using namespace levelgame;
    InstallLevelGameTimers(f);
    f.topicCode = QString::number(code);
    ResetLevelRound(f);
    // The first question comes after one full question time, which is the wait the note announces.
    // For example, 7000 ms reads as 7秒.
    f.questionTimer.setInterval(static_cast<int>(f.game.questionMs));
    f.questionTimer.setEnabled(true);
    QString page = LevelGameSpeedPage(f.game);
    if (f.game.questionMs == 9000 || f.game.questionMs == 7000 || f.game.questionMs == 5000)
        page += QStringLiteral("<br><br>") + QString::number(f.game.questionMs / 1000) + QStringLiteral("秒后开始算术闯关，做好准备哦。");
    // Every start goes back to the smallest numbers, whatever level is shown.
    f.game.operandBound = code - kFirstLevelGame < 2 ? 10 : 31; // + and - start lower
    return page;
}
