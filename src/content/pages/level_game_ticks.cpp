#include "pages/level_game.h"

#include "window/level_game_context.h"
#include "pages/level_game_draw.h"

namespace levelgame {

namespace {
QString& History(const LevelGameContext& f, int op)
{
    switch (op) {
    case 0: return f.game.additionHistory;
    case 1: return f.game.subtractionHistory;
    case 2: return f.game.multiplicationHistory;
    default: return f.game.divisionHistory;
    }
}

// The game belongs to its node: once another node is selected (a tab click rebuilds
// the tree without a node click) nobody can answer, so the game ends.
bool GameNodeSelected(const LevelGameContext& f)
{
    const TreeNode* sel = f.tree.selectedItem();
    return sel && sel->key == QStringLiteral("q") + f.topicCode;
}

dom::Node* MainBody(const LevelGameContext& f)
{
    dom::Document* doc = f.mainPane.document();
    return doc ? doc->body() : nullptr;
}
} // namespace

void onLevelQuestionTick(const LevelGameContext& f)
{
    const int op = OperationOf(f.topicCode);
    if (op < 0 || !GameNodeSelected(f)) {
        f.questionTimer.setEnabled(false);
        return;
    }
    f.questionTimer.setInterval(static_cast<int>(f.game.questionMs));
    ++f.game.questionNumber;
    // The tenth question stays on the page with no deadline.
    if (f.game.questionNumber == 10) f.questionTimer.setEnabled(false);

    f.game.secondsLeft = f.game.questionMs / 1000;
    f.secondsTimer.setEnabled(true);
    const Question q = DrawQuestion(f.rnd, op, f.game.operandBound, History(f, op));
    const QString answer = QString::number(q.answer);
    const QString page = QStringLiteral("第") + QString::number(LevelIndex(f, op) + 1)
                       + QStringLiteral("关：<span id=spanguan></span><br><br>第") + QString::number(f.game.questionNumber)
                       + QStringLiteral("题：") + q.text + QStringLiteral(" <input class=text name=answerguoguan type=text size=7 tag=")
                       + answer + QStringLiteral("><br><br>") + AnswerRadios(f.rnd, q.answer);
    f.bind(f.bound.body, MainBody(f));
    if (!f.bound.body.node) return;
    f.bound.body.node->setInnerHTML(page);
    if (dom::Node* span = f.mainPane.document()->first(QStringLiteral("spanguan")))
        for (long i = 0; i < f.game.score / 10; ++i) span->insertAdjacentHTML(QStringLiteral("AfterEnd"), QStringLiteral("<img src=jindu.gif>"));

    // Every question before this one must have been answered right.
    if (f.game.questionNumber * 10 != f.game.score + 10) {
        LevelMessage(f, QStringLiteral("规定时间没有答出题，只好从头开始了！"));
        if (dom::Node* body = MainBody(f)) body->setInnerHTML(QStringLiteral("做好准备！这次不要轻易出错了哦！"));
        f.secondsTimer.setEnabled(false);
        ResetLevelRound(f);
        f.questionTimer.setEnabled(true);
    }
}

void onLevelSecondsTick(const LevelGameContext& f)
{
    if (f.game.secondsLeft <= 1) {
        f.secondsTimer.setEnabled(false);
        f.game.secondsLeft = 0;
        return;
    }
    --f.game.secondsLeft;
    // The countdown only shows time; a page without the span has nowhere to show it.
    dom::Document* doc = f.mainPane.document();
    if (dom::Node* span = doc ? doc->first(QStringLiteral("spanguan")) : nullptr)
        span->setInnerHTML(QString::number(f.game.secondsLeft) + QStringLiteral("秒"));
}

} // namespace levelgame
