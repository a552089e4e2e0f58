#include "common/main_window_state.h"
#include "pages/brace_blocks.h"
#include "pages/level_game.h"

// The speed page of the level game's root and the start pages of its four games.
void LevelGameKinds(MainWindowState& f, long code, TreeNode* node, QString& page)
{
    (void)node;
    using namespace levelgame;
    const QString heading = QStringLiteral("难度选择：<br><br>");
    if (code == 5111) {
        page = heading + SpeedRadios(f.levelGame.questionMs);
        return;
    }
    if (code < 511102 || code > 511105) return;

    InstallLevelGameTimers(f);
    f.session.topicCode = QString::number(code);
    ResetLevelRound(f);
    f.levelQuestionTimer.setInterval(static_cast<int>(f.levelGame.questionMs));
    f.levelQuestionTimer.setEnabled(true);
    page = heading + SpeedRadios(f.levelGame.questionMs);
    if (f.levelGame.questionMs == 9000 || f.levelGame.questionMs == 7000 || f.levelGame.questionMs == 5000)
        page += QStringLiteral("<br><br>") + QString::number(f.levelGame.questionMs / 1000) + QStringLiteral("秒后开始算术闯关，做好准备哦。");
    // Every start goes back to the smallest numbers, whatever level is shown.
    f.levelGame.operandBound = code <= 511103 ? 10 : 31;
}
