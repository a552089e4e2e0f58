#include "pages/level_game.h"

#include "window/main_window_state.h"
#include "pages/level_game_start.h"

namespace levelgame {

int OperationOf(const QString& topicCode)
{
    for (long code = kFirstLevelGame; code <= kLastLevelGame; ++code)
        if (topicCode == QString::number(code)) return static_cast<int>(code - kFirstLevelGame);
    return -1;
}

long& LevelIndex(MainWindowState& f, int op)
{
    switch (op) {
    case 0: return f.levelGame.additionLevel;
    case 1: return f.levelGame.subtractionLevel;
    case 2: return f.levelGame.multiplicationLevel;
    default: return f.levelGame.divisionLevel;
    }
}

QString SpeedRadios(long questionMs)
{
    struct Speed {
        long ms;
        const char* name;
        const char* tag;
        const char* label;
    };
    static const Speed speeds[] = {
        {9000, "n1", "容易", "初级算术魔法师：9秒一道题"},
        {7000, "n2", "中等", "中级算术魔法师：7秒一道题"},
        {5000, "n3", "较难", "高级算术魔法师：5秒一道题"},
    };
    QString html;
    for (const Speed& s : speeds)
        html += QStringLiteral("<input type=radio name=") + QLatin1String(s.name) + QStringLiteral(" value=V2 tag=")
              + QString::fromUtf8(s.tag) + (s.ms == questionMs ? QStringLiteral(" checked>") : QStringLiteral(">"))
              + QString::fromUtf8(s.label) + QStringLiteral("&nbsp;&nbsp;<br>");
    return html;
}

void InstallLevelGameTimers(MainWindowState& f)
{
    f.levelQuestionTimer.onTick = [&f] { onLevelQuestionTick(f); };
    f.levelSecondsTimer.onTick = [&f] { onLevelSecondsTick(f); };
}

void ResetLevelRound(MainWindowState& f)
{
    f.levelGame.questionNumber = 0;
    f.levelGame.score = 0;
    f.levelQuestionTimer.setInterval(9000);
    f.levelGame.additionHistory.clear();
    f.levelGame.subtractionHistory.clear();
    f.levelGame.multiplicationHistory.clear();
    f.levelGame.divisionHistory.clear();
    f.levelSecondsTimer.setEnabled(false);
}

void RaiseLevelOperandBound(MainWindowState& f)
{
    f.levelSecondsTimer.setEnabled(false);
    // Each test that holds overrides the ones before it; none leaves the bound as it was.
    auto addOrSub = [&f](long level) { return f.levelGame.additionLevel == level || f.levelGame.subtractionLevel == level; };
    if (addOrSub(1)) f.levelGame.operandBound = 20;
    if (addOrSub(2)) f.levelGame.operandBound = 50;
    if (addOrSub(3)) f.levelGame.operandBound = 100;
    if (addOrSub(4)) f.levelGame.operandBound = 200;
    if (f.levelGame.multiplicationLevel == 1) f.levelGame.operandBound = 50;
    if (f.levelGame.multiplicationLevel == 2) f.levelGame.operandBound = 81;
    if (f.levelGame.divisionLevel == 1) f.levelGame.operandBound = 50;
    if (f.levelGame.divisionLevel == 2) f.levelGame.operandBound = 81;
}

void LevelMessage(MainWindowState& f, const QString& text)
{
    f.levelQuestionTimer.setEnabled(false);
    f.showMessage(text);
}

} // namespace levelgame
