/*
 * Handles releases of the level game's answer and speed radios. A right answer adds 10 to the
 * score and a progress image. The tenth right answer passes the level, which raises that
 * operation's level counter and the operand bound. A wrong answer shows a message and restarts the
 * attempt from question 0. A speed release only sets the question time for later ticks.
 */
#include "pages/level_game.h"

#include <algorithm>
#include <array>
#include <iterator>

using namespace levelgame;

namespace {
// The radios tick themselves, since the browser's own tick is cancelled.
template <size_t N>
void tickOnly(std::array<Bound, N>& radios, size_t index)
{
    // Radios that are unbound or no longer in the document are skipped. Each of the others is
    // unticked, except the one at index.
    for (size_t i = 0; i < N; ++i)
        if (dom::Node* r = radios[i].node; r && r->inDocument()) r->setChecked(i == index);
}

void setBody(const LevelGameContext& f, const QString& html)
{
    dom::Document* doc = f.mainPane.document();
    // Without a document or body, the text is dropped without notice.
    if (dom::Node* body = doc ? doc->body() : nullptr) body->setInnerHTML(html);
}

void restartAttempt(const LevelGameContext& f)
{
    ResetLevelRound(f);
    // LevelMessage has stopped the question timer. Enabling it here lets its next tick draw
    // question 1 of the fresh attempt.
    f.questionTimer.setEnabled(true);
}

void passLevel(const LevelGameContext& f, int op)
{
    LevelMessage(f, QStringLiteral("恭喜，你得到了100分，可以进入下一关了！"));
    long& index = LevelIndex(f, op);
    ++index;
    // index is 0-based, so once the first level is passed it becomes 1 and the page announces
    // level 2.
    QString html = QStringLiteral("做好准备！第 ") + QString::number(index + 1) + QStringLiteral("关开始了！");
    const long all[] = {f.game.additionLevel, f.game.subtractionLevel, f.game.multiplicationLevel, f.game.divisionLevel};
    auto any = [&all](auto test) { return std::any_of(std::begin(all), std::end(all), test); };
    // The images are chosen from all four counters, not only the passed one. With addition at 1
    // and multiplication at 3, both g1.gif and g3.gif are shown.
    if (any([](long i) { return i == 1; })) html += QStringLiteral("<br><br><img src=g1.gif>");
    if (any([](long i) { return i == 2; })) html += QStringLiteral("<br><br><img src=g2.gif>");
    if (any([](long i) { return i > 2; })) html += QStringLiteral("<br><br><img src=g3.gif>");
    setBody(f, html);
    // This runs after the counter moves, since RaiseLevelOperandBound reads all four counters.
    RaiseLevelOperandBound(f);
    restartAttempt(f);
}
} // namespace

void levelgame::OnAnswerReleased(const LevelGameContext& f, int index)
{
    if (index < 0 || index > 3) return;
    dom::Node* released = f.bound.levelAnswerRadios[static_cast<size_t>(index)].node;
    // A question page left on screen after its game ended answers nothing.
    const int op = OperationOf(f.topicCode);
    // op comes from the topic code that StartLevelGame sets.
    if (!released || op < 0) return;
    tickOnly(f.bound.levelAnswerRadios, static_cast<size_t>(index));
    dom::Document* doc = released->document();
    dom::Node* field = doc ? doc->first(QStringLiteral("answerguoguan")) : nullptr;
    if (!field) return;

    // The released radio's tag holds its candidate number. The field's tag holds the right answer,
    // written there by the question tick.
    field->setValue(released->tag());
    if (field->tag() == field->value()) {
        // A second click on the same question counts as wrong.
        field->setAttribute(QStringLiteral("tag"), QString());
        // Each right answer adds 10, so a score of 100 means all ten questions of the attempt were
        // right.
        f.game.score += 10;
        field->insertAdjacentText(QStringLiteral("AfterEnd"), QStringLiteral("(√)") + QString::number(f.game.score));
        if (dom::Node* span = doc->first(QStringLiteral("spanguan")))
            span->insertAdjacentHTML(QStringLiteral("AfterEnd"), QStringLiteral("<img src=jindu.gif>"));
        // passLevel shows its message, writes the next level's page and restarts the attempt. The
        // return keeps the wrong-answer path from running after it.
        if (f.game.score == 100) passLevel(f, op);
        return;
    }
    field->insertAdjacentText(QStringLiteral("AfterEnd"), QStringLiteral("(×)"));
    LevelMessage(f, QStringLiteral("你答错了，只好从头开始了！"));
    setBody(f, QStringLiteral("做好准备！这次不要轻易出错了哦！"));
    restartAttempt(f);
}

void levelgame::OnSpeedReleased(const LevelGameContext& f, int index)
{
    static const long speeds[] = {9000, 7000, 5000};
    if (index < 0 || index > 2) return;
    // The new time takes effect at the next question tick, which reads questionMs again.
    f.game.questionMs = speeds[index];
    tickOnly(f.bound.levelSpeedRadios, static_cast<size_t>(index));
}
