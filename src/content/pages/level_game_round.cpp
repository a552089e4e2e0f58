/*
 * Turns a game's topic code into its operation and maps operations to their level counters. It
 * also renders the speed radios and holds the steps that the tick and click handlers share:
 * installing the timer handlers, resetting an attempt, raising the operand bound after a pass, and
 * showing a message while the question timer is held.
 */
#include "pages/level_game.h"

#include "window/level_game_context.h"
#include "pages/level_game_start.h"

namespace levelgame {

int OperationOf(const QString& topicCode)
{
    for (long code = kFirstLevelGame; code <= kLastLevelGame; ++code)
        if (topicCode == QString::number(code)) return static_cast<int>(code - kFirstLevelGame);
    return -1;
}

long& LevelIndex(const LevelGameContext& f, int op)
{
    switch (op) {
    case 0: return f.game.additionLevel;
    case 1: return f.game.subtractionLevel;
    case 2: return f.game.multiplicationLevel;
    // Any op outside 0 to 2, including -1, falls through to the division counter.
    default: return f.game.divisionLevel;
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

void InstallLevelGameTimers(const LevelGameContext& f)
{
    // The handlers keep a copy of the context: it holds the window's parts by reference.
    f.questionTimer.onTick = [f] { onLevelQuestionTick(f); };
    f.secondsTimer.onTick = [f] { onLevelSecondsTick(f); };
}

void ResetLevelRound(const LevelGameContext& f)
{
    f.game.questionNumber = 0;
    f.game.score = 0;
    // The interval goes back to 9000 whatever speed was chosen. Each question tick then sets it to
    // questionMs again.
    f.questionTimer.setInterval(9000);
    f.game.additionHistory.clear();
    f.game.subtractionHistory.clear();
    f.game.multiplicationHistory.clear();
    f.game.divisionHistory.clear();
    f.secondsTimer.setEnabled(false);
}

void RaiseLevelOperandBound(const LevelGameContext& f)
{
    f.secondsTimer.setEnabled(false);
    // Each test that holds overrides the ones before it; none leaves the bound as it was.
    auto addOrSub = [&f](long level) { return f.game.additionLevel == level || f.game.subtractionLevel == level; };
    // With addition at 3 and subtraction at 1, the tests for 1 and 3 both hold and the bound ends
    // at 100. The multiplication and division tests come later and override these, so a
    // multiplication level of 2 gives 81 even then.
    if (addOrSub(1)) f.game.operandBound = 20;
    if (addOrSub(2)) f.game.operandBound = 50;
    if (addOrSub(3)) f.game.operandBound = 100;
    if (addOrSub(4)) f.game.operandBound = 200;
    if (f.game.multiplicationLevel == 1) f.game.operandBound = 50;
    if (f.game.multiplicationLevel == 2) f.game.operandBound = 81;
    if (f.game.divisionLevel == 1) f.game.operandBound = 50;
    if (f.game.divisionLevel == 2) f.game.operandBound = 81;
}

void LevelMessage(const LevelGameContext& f, const QString& text)
{
    f.questionTimer.setEnabled(false);
    f.ui.showMessage(text, MsgButtons::OKOnly, QStringLiteral("提示"));
}

} // namespace levelgame
