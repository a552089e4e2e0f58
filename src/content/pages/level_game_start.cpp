#include "pages/level_game_start.h"

#include "window/main_window_state.h"
#include "pages/level_game.h"

namespace {
const QString kHeading = QStringLiteral("难度选择：<br><br>");
}

QString LevelGameSpeedPage(const LevelGameState& game) { return kHeading + levelgame::SpeedRadios(game.questionMs); }

QString StartLevelGame(MainWindowState& f, long code)
{
    using namespace levelgame;
    InstallLevelGameTimers(f);
    f.session.topicCode = QString::number(code);
    ResetLevelRound(f);
    f.levelQuestionTimer.setInterval(static_cast<int>(f.levelGame.questionMs));
    f.levelQuestionTimer.setEnabled(true);
    QString page = LevelGameSpeedPage(f.levelGame);
    if (f.levelGame.questionMs == 9000 || f.levelGame.questionMs == 7000 || f.levelGame.questionMs == 5000)
        page += QStringLiteral("<br><br>") + QString::number(f.levelGame.questionMs / 1000) + QStringLiteral("秒后开始算术闯关，做好准备哦。");
    // Every start goes back to the smallest numbers, whatever level is shown.
    f.levelGame.operandBound = code - kFirstLevelGame < 2 ? 10 : 31; // + and - start lower
    return page;
}
