#include "pages/level_game.h"

#include "window/main_window_state.h"
#include "pages/level_game_draw.h"

namespace levelgame {

namespace {
QString& History(MainWindowState& f, int op)
{
    switch (op) {
    case 0: return f.levelGame.additionHistory;
    case 1: return f.levelGame.subtractionHistory;
    case 2: return f.levelGame.multiplicationHistory;
    default: return f.levelGame.divisionHistory;
    }
}

// The game belongs to its node: once another node is selected (a tab click rebuilds
// the tree without a node click) nobody can answer, so the game ends.
bool GameNodeSelected(const MainWindowState& f)
{
    const TreeNode* sel = f.tree.selectedItem();
    return sel && sel->key == QStringLiteral("q") + f.session.topicCode;
}

dom::Node* MainBody(MainWindowState& f)
{
    dom::Document* doc = f.mainPane.document();
    return doc ? doc->body() : nullptr;
}
} // namespace

void onLevelQuestionTick(MainWindowState& f)
{
    const int op = OperationOf(f.session.topicCode);
    if (op < 0 || !GameNodeSelected(f)) {
        f.levelQuestionTimer.setEnabled(false);
        return;
    }
    f.levelQuestionTimer.setInterval(static_cast<int>(f.levelGame.questionMs));
    ++f.levelGame.questionNumber;
    // The tenth question stays on the page with no deadline.
    if (f.levelGame.questionNumber == 10) f.levelQuestionTimer.setEnabled(false);

    f.levelGame.secondsLeft = f.levelGame.questionMs / 1000;
    f.levelSecondsTimer.setEnabled(true);
    const Question q = DrawQuestion(f.rnd, op, f.levelGame.operandBound, History(f, op));
    const QString answer = QString::number(q.answer);
    const QString page = QStringLiteral("第") + QString::number(LevelIndex(f, op) + 1)
                       + QStringLiteral("关：<span id=spanguan></span><br><br>第") + QString::number(f.levelGame.questionNumber)
                       + QStringLiteral("题：") + q.text + QStringLiteral(" <input class=text name=answerguoguan type=text size=7 tag=")
                       + answer + QStringLiteral("><br><br>") + AnswerRadios(f.rnd, q.answer);
    f.bind(f.bound.body, MainBody(f));
    if (!f.bound.body.node) return;
    f.bound.body.node->setInnerHTML(page);
    if (dom::Node* span = f.mainPane.document()->first(QStringLiteral("spanguan")))
        for (long i = 0; i < f.levelGame.score / 10; ++i) span->insertAdjacentHTML(QStringLiteral("AfterEnd"), QStringLiteral("<img src=jindu.gif>"));

    // Every question before this one must have been answered right.
    if (f.levelGame.questionNumber * 10 != f.levelGame.score + 10) {
        LevelMessage(f, QStringLiteral("规定时间没有答出题，只好从头开始了！"));
        if (dom::Node* body = MainBody(f)) body->setInnerHTML(QStringLiteral("做好准备！这次不要轻易出错了哦！"));
        f.levelSecondsTimer.setEnabled(false);
        ResetLevelRound(f);
        f.levelQuestionTimer.setEnabled(true);
    }
}

void onLevelSecondsTick(MainWindowState& f)
{
    if (f.levelGame.secondsLeft <= 1) {
        f.levelSecondsTimer.setEnabled(false);
        f.levelGame.secondsLeft = 0;
        return;
    }
    --f.levelGame.secondsLeft;
    // The countdown only shows time; a page without the span has nowhere to show it.
    dom::Document* doc = f.mainPane.document();
    if (dom::Node* span = doc ? doc->first(QStringLiteral("spanguan")) : nullptr)
        span->setInnerHTML(QString::number(f.levelGame.secondsLeft) + QStringLiteral("秒"));
}

} // namespace levelgame
