/*
 * Drives the level-by-level arithmetic game through a started TestProgram and checks its pages,
 * timers, scores and shown messages. Game bundles the program with its MainWindowState. It turns a
 * press into the mouse-down, mouse-up and click sequence the page reacts to, and tick fires the
 * question timer by hand, so each test decides exactly when the next question appears.
 * readQuestion parses the shown question back into operands and answer, so the range, candidate
 * and repeat rules can be checked against what was drawn. Some tests call levelgame functions
 * directly with a seeded RandomSource to pin their exact outputs.
 */
#include "pages/level_game.h"
#include "pages/level_game_draw.h"
#include "support/test_program.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {
// The four texts the game produces: kRestart is the whole body after a failed attempt, kWrong and
// kMissed are shown for a wrong answer and for an unanswered question, and kPassed is shown after
// the tenth right answer.
const QString kRestart = QStringLiteral("做好准备！这次不要轻易出错了哦！");
const QString kWrong = QStringLiteral("你答错了，只好从头开始了！");
const QString kMissed = QStringLiteral("规定时间没有答出题，只好从头开始了！");
const QString kPassed = QStringLiteral("恭喜，你得到了100分，可以进入下一关了！");

// One started program with the game's clicks and ticks at hand.
struct Game {
    // p is declared before f, so it is built first and f can bind to *p.state in the initializer
    // list; swapping the two members would bind f to an unbuilt program.
    TestProgram p;
    MainWindowState& f;
    // f is bound before start() runs, so the state object must already exist once TestProgram is
    // constructed.
    Game() : f(*p.state) { p.start(); }

    // Looks the name up in the pane's current document; callers such as radio dereference the
    // result unchecked, so the element must be on the page.
    dom::Node* el(const QString& name) const { return f.mainPane.document()->first(name); }
    QString body() const { return p.body(); }
    // QVERIFY inside this void helper returns only from press, so a null node records a failure
    // and skips the events while the calling test carries on.
    void press(dom::Node* n)
    {
        QVERIFY(n);
        f.pageMouseDown(n);
        f.pageMouseUp(n);
        f.pageClick(n);
    }
    void press(const QString& name) { press(el(name)); }
    // Fires the question timer synchronously, so one call stands for one full question interval
    // without any waiting.
    void tick() { f.levelQuestionTimer.fire(); }
    // The radio whose candidate is (or is not) the field's answer.
    dom::Node* radio(bool right) const
    {
        // The right answer is read from the tag of the answerguoguan field and compared as text
        // with each radio's tag. With right false the first non-matching radio of R1 to R4 is
        // returned; nullptr comes back when none fits, which press then reports.
        const QString answer = el(QStringLiteral("answerguoguan"))->tag();
        for (int i = 1; i <= 4; ++i) {
            dom::Node* r = el(QStringLiteral("R%1").arg(i));
            if ((r->tag() == answer) == right) return r;
        }
        return nullptr;
    }
    // Shows the next question and answers it right.
    void answerNext()
    {
        // The tick comes first because a question and its radios exist only after the timer has
        // shown it.
        tick();
        press(radio(true));
    }
    // One progress picture is added per answered question, so while question n is on screen the
    // count is n - 1.
    int progressPictures() const { return static_cast<int>(body().count(QStringLiteral("<img src=\"jindu.gif\">"))); }
};

// a and b are the drawn pair, and answer is the value the right radio must carry.
struct Asked {
    long a = 0, b = 0, answer = 0;
    QString op;
};

// The operands as the page shows them, turned back into the drawn pair.
Asked readQuestion(const QString& html)
{
    // Needs digits, one of the four operator signs, digits and then "= " with its trailing space;
    // anything else leaves every field at its default.
    static const QRegularExpression re(QStringLiteral("题：(\\d+)([-+×÷])(\\d+)= "));
    const QRegularExpressionMatch m = re.match(html);
    // An empty op makes the caller's QCOMPARE on the operator fail, so an unparsed page cannot
    // pass as a question.
    if (!m.hasMatch()) return {};
    const long x = m.captured(1).toLong(), y = m.captured(3).toLong();
    const QString op = m.captured(2);
    // Example: "2+1= " gives a 2, b 1, answer 3; "7-3= " gives a 4, b 3, answer 4; "12÷3= " also
    // gives a 4, b 3, answer 4.
    if (op == QStringLiteral("+")) return {x, y, x + y, op};
    if (op == QStringLiteral("×")) return {x, y, x * y, op};
    // "c-b" and "c÷b" ask for the first operand a.
    const long a = op == QStringLiteral("-") ? x - y : x / y;
    return {a, y, a, op};
}
} // namespace

class LevelGameTest : public QObject {
    Q_OBJECT
private slots:
    void speedPageTicksTheCurrentSpeed_data()
    {
        QTest::addColumn<long>("ms");
        QTest::addColumn<QString>("ticked");
        QTest::newRow("9 s") << 9000L << "n1";
        QTest::newRow("7 s") << 7000L << "n2";
        QTest::newRow("5 s") << 5000L << "n3";
    }
    // The stored questionMs alone decides which of n1 to n3 is ticked when q5111 opens the speed
    // page, and the question timer stays off on that page.
    void speedPageTicksTheCurrentSpeed()
    {
        QFETCH(long, ms);
        QFETCH(QString, ticked);
        Game g;
        g.f.levelGame.questionMs = ms;
        g.p.click(QStringLiteral("q5111"));
        for (const QString& n : {QStringLiteral("n1"), QStringLiteral("n2"), QStringLiteral("n3")})
            QCOMPARE(g.el(n)->checked(), n == ticked);
        QVERIFY(g.body().startsWith(QStringLiteral("<font size=\"3\">难度选择：<br><br><input type=\"radio\" name=\"n1\" value=\"V2\" tag=\"容易\"")));
        QVERIFY(!g.f.levelQuestionTimer.enabled());
    }

    void gameStart_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<long>("ms");
        QTest::addColumn<long>("bound");
        QTest::newRow("+ at 9 s") << "q511102" << 9000L << 10L;
        QTest::newRow("- at 7 s") << "q511103" << 7000L << 10L;
        QTest::newRow("× at 5 s") << "q511104" << 5000L << 31L;
        QTest::newRow("÷ at 9 s") << "q511105" << 9000L << 31L;
    }
    void gameStart()
    {
        QFETCH(QString, key);
        QFETCH(long, ms);
        QFETCH(long, bound);
        Game g;
        // Stale values are set before the click to prove that a start resets them: the bound falls
        // from 81 to 10 or 31, the question number from 4 to 0, and the history is emptied.
        g.f.levelGame.questionMs = ms;
        g.f.levelGame.operandBound = 81;
        g.f.levelGame.questionNumber = 4;
        g.f.levelGame.additionHistory = QStringLiteral("|21|");
        g.p.click(key);
        // The session topic code is the clicked key without its leading q, e.g. "511102".
        QCOMPARE(g.f.session.topicCode, key.mid(1));
        QVERIFY(g.f.levelQuestionTimer.enabled());
        QCOMPARE(g.f.levelQuestionTimer.interval(), static_cast<int>(ms));
        QCOMPARE(g.f.levelGame.operandBound, bound);
        QCOMPARE(g.f.levelGame.questionNumber, 0L);
        QVERIFY(g.f.levelGame.additionHistory.isEmpty());
        // The countdown text uses whole seconds, so 9000 ms shows as 9.
        QVERIFY(g.body().endsWith(QStringLiteral("<br><br>%1秒后开始算术闯关，做好准备哦。</font>").arg(ms / 1000)));
    }

    // Ten right answers per seed: every question within its ranges, its tag the true
    // answer, four consecutive candidates, no pair twice in one attempt; then the pass.
    void attemptsKeepTheirRules_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("op");
        QTest::newRow("+") << "q511102" << "+";
        QTest::newRow("-") << "q511103" << "-";
        QTest::newRow("×") << "q511104" << "×";
        QTest::newRow("÷") << "q511105" << "÷";
    }
    // All 30 seeds share one Game. Clearing the four level counters before each click keeps every
    // attempt on level 1 with its first ranges. Each pass appends one message, so ui.shown holds
    // exactly seed entries at the end of each round.
    void attemptsKeepTheirRules()
    {
        QFETCH(QString, key);
        QFETCH(QString, op);
        Game g;
        const bool addSub = op == QStringLiteral("+") || op == QStringLiteral("-");
        for (int seed = 1; seed <= 30; ++seed) {
            g.f.rnd.seed(static_cast<std::uint64_t>(seed));
            g.f.levelGame.additionLevel = g.f.levelGame.subtractionLevel = g.f.levelGame.multiplicationLevel = g.f.levelGame.divisionLevel = 0;
            g.p.click(key);
            QSet<QString> keys;
            for (int n = 1; n <= 10; ++n) {
                g.tick();
                const QString html = g.body();
                QVERIFY2(html.startsWith(QStringLiteral("第1关：<span id=\"spanguan\"></span>")), qPrintable(html));
                QVERIFY(html.contains(QStringLiteral("<br><br>第%1题：").arg(n)));
                QCOMPARE(g.progressPictures(), n - 1);
                const Asked q = readQuestion(html);
                QCOMPARE(q.op, op);
                if (addSub) {
                    // Addition and subtraction draw a from 2 to 9 and b below a; multiplication
                    // and division draw both from 1 to 9 with a product of at most 31, the bound
                    // set at the start.
                    QVERIFY(q.a >= 2 && q.a <= 9);
                    QVERIFY(q.b >= 1 && q.b < q.a);
                } else {
                    QVERIFY(q.a >= 1 && q.a <= 9 && q.b >= 1 && q.b <= 9);
                    QVERIFY(q.a * q.b <= 31);
                }
                QCOMPARE(g.el(QStringLiteral("answerguoguan"))->tag(), QString::number(q.answer));
                // Both operands are single digits here, so concatenating them is unique; a 2, b 1
                // gives "21", the form stored as "|21|" in the history strings.
                const QString pair = QString::number(q.a) + QString::number(q.b);
                QVERIFY2(!keys.contains(pair), qPrintable(pair));
                keys.insert(pair);
                // The four candidates are consecutive, R1 to R4 being first to first + 3, and the
                // answer must be one of them.
                const long first = g.el(QStringLiteral("R1"))->tag().toLong();
                for (int i = 2; i <= 4; ++i) QCOMPARE(g.el(QStringLiteral("R%1").arg(i))->tag().toLong(), first + i - 1);
                QVERIFY(q.answer >= first && q.answer <= first + 3);
                // The question timer runs for questions 1 to 9 and is switched off while question
                // 10 waits for its answer.
                QCOMPARE(g.f.levelQuestionTimer.enabled(), n < 10);
                g.press(g.radio(true));
            }
            QCOMPARE(g.p.ui.shown.size(), seed);
            QCOMPARE(g.p.ui.shown.last(), kPassed);
        }
    }

    void countdownShowsTheSecondsLeft()
    {
        Game g;
        g.p.click(QStringLiteral("q511102"));
        g.tick();
        QVERIFY(g.f.levelSecondsTimer.enabled());
        // Nine seconds come from the default question time of 9000 ms; each fire lowers
        // secondsLeft and writes it into the span.
        QCOMPARE(g.f.levelGame.secondsLeft, 9L);
        for (long s = 8; s >= 1; --s) {
            g.f.levelSecondsTimer.fire();
            QCOMPARE(g.el(QStringLiteral("spanguan"))->innerHTML(), QStringLiteral("%1秒").arg(s));
        }
        // The ninth fire reaches 0 and switches the timer off without rewriting the span, so "1秒"
        // stays on screen.
        g.f.levelSecondsTimer.fire();
        QVERIFY(!g.f.levelSecondsTimer.enabled());
        QCOMPARE(g.f.levelGame.secondsLeft, 0L);
        QCOMPARE(g.el(QStringLiteral("spanguan"))->innerHTML(), QStringLiteral("1秒"));
    }

    void rightAnswerScoresAndASecondClickRestarts()
    {
        Game g;
        g.p.click(QStringLiteral("q511103"));
        g.tick();
        dom::Node* right = g.radio(true);
        g.press(right);
        dom::Node* field = g.el(QStringLiteral("answerguoguan"));
        // A right answer copies the radio's tag into the field's value and clears the field's tag,
        // so the field no longer holds the answer. This is why the same radio counts as wrong on a
        // second press.
        QCOMPARE(field->value(), right->tag());
        QCOMPARE(field->tag(), QString());
        QVERIFY(right->checked());
        for (int i = 1; i <= 4; ++i)
            if (g.el(QStringLiteral("R%1").arg(i)) != right) QVERIFY(!g.el(QStringLiteral("R%1").arg(i))->checked());
        // Each right answer is worth 10 points, and the progress picture is placed right after the
        // countdown span.
        QCOMPARE(g.f.levelGame.score, 10L);
        QVERIFY(g.body().contains(QStringLiteral(">(√)10<br><br>")));
        QVERIFY(g.body().contains(QStringLiteral("<span id=\"spanguan\"></span><img src=\"jindu.gif\">")));
        QVERIFY(g.p.ui.shown.isEmpty());

        // The right radio again now counts as wrong; the box holds the question timer.
        QList<bool> timerStates;
        // onChanged records every state change of the question timer, which shows that a restart
        // switches it off before turning it on again.
        g.f.levelQuestionTimer.onChanged = [&] { timerStates << g.f.levelQuestionTimer.enabled(); };
        g.press(right);
        QCOMPARE(g.p.ui.shown, QStringList{kWrong});
        QCOMPARE(g.body(), kRestart);
        QCOMPARE(g.f.levelGame.score, 0L);
        QCOMPARE(g.f.levelGame.questionNumber, 0L);
        QVERIFY(g.f.levelQuestionTimer.enabled());
        QCOMPARE(g.f.levelQuestionTimer.interval(), 9000);
        QVERIFY(!g.f.levelSecondsTimer.enabled());
        QCOMPARE(timerStates.first(), false);
    }

    void wrongAnswerMarksAndRestarts()
    {
        Game g;
        g.p.click(QStringLiteral("q511104"));
        g.answerNext();
        g.tick();
        QCOMPARE(g.progressPictures(), 1);
        dom::Node* wrong = g.radio(false);
        // Only mouse-down and mouse-up are sent, so a wrong answer is judged before any click
        // event arrives.
        g.f.pageMouseDown(wrong);
        g.f.pageMouseUp(wrong);
        QCOMPARE(g.p.ui.shown, QStringList{kWrong});
        QCOMPARE(g.body(), kRestart);
        // A failed attempt also clears the pairs already asked, so the new attempt may draw them
        // again.
        QVERIFY(g.f.levelGame.multiplicationHistory.isEmpty());
        // The restarted attempt begins again at question 1.
        g.tick();
        QVERIFY(g.body().contains(QStringLiteral("第1题：")));
        QCOMPARE(g.progressPictures(), 0);
    }

    void unansweredQuestionRestartsAtTheNextTick()
    {
        Game g;
        g.p.click(QStringLiteral("q511102"));
        g.answerNext();
        g.answerNext();
        // The tick after an unanswered question reports it as missed and restarts with the
        // question timer on and the seconds timer off.
        g.tick(); // question 3 left unanswered
        g.tick();
        QCOMPARE(g.p.ui.shown, QStringList{kMissed});
        QCOMPARE(g.body(), kRestart);
        QCOMPARE(g.f.levelGame.questionNumber, 0L);
        QCOMPARE(g.f.levelGame.score, 0L);
        QVERIFY(g.f.levelQuestionTimer.enabled());
        QVERIFY(!g.f.levelSecondsTimer.enabled());
    }

    void ninthLeftUnansweredIsReportedWithTheTenth()
    {
        Game g;
        g.p.click(QStringLiteral("q511102"));
        for (int n = 1; n <= 8; ++n) g.answerNext();
        // The ninth question is shown and left unanswered; the tick that would show the tenth
        // reports it instead, and the following tick starts over at level 1, question 1.
        g.tick();
        g.tick();
        QCOMPARE(g.p.ui.shown, QStringList{kMissed});
        QVERIFY(g.f.levelQuestionTimer.enabled());
        g.tick();
        QVERIFY(g.body().contains(QStringLiteral("第1关：")));
        QVERIFY(g.body().contains(QStringLiteral("第1题：")));
    }

    void tenthQuestionWaitsThenPassesTheLevel()
    {
        Game g;
        g.p.click(QStringLiteral("q511102"));
        for (int n = 1; n <= 9; ++n) g.answerNext();
        g.tick();
        QVERIFY(!g.f.levelQuestionTimer.enabled());
        // While question 10 waits the timer is off, so these ticks time nothing out and add no
        // message.
        for (int n = 0; n < 5; ++n) g.tick(); // switched off: nothing times out
        QVERIFY(g.p.ui.shown.isEmpty());
        QCOMPARE(g.progressPictures(), 9);
        g.press(g.radio(true));
        QCOMPARE(g.p.ui.shown, QStringList{kPassed});
        // Passing raises additionLevel to 1, sets the bound to 20 and restarts the question timer
        // at the chosen speed; the next tick opens level 2.
        QCOMPARE(g.f.levelGame.additionLevel, 1L);
        QCOMPARE(g.body(), QStringLiteral("做好准备！第 2关开始了！<br><br><img src=\"g1.gif\">"));
        QCOMPARE(g.f.levelGame.operandBound, 20L);
        QVERIFY(g.f.levelQuestionTimer.enabled());
        QCOMPARE(g.f.levelQuestionTimer.interval(), 9000);
        g.tick();
        QVERIFY(g.body().startsWith(QStringLiteral("第2关：")));
    }

    void levelPicturesFollowAllFourGames()
    {
        Game g;
        // The pass page draws its pictures from all four level counters, not only the one just
        // passed; with these presets three pictures appear and the bound becomes 81.
        g.f.levelGame.multiplicationLevel = 2;
        g.f.levelGame.divisionLevel = 4;
        g.p.click(QStringLiteral("q511102"));
        for (int n = 1; n <= 10; ++n) g.answerNext();
        QCOMPARE(g.body(), QStringLiteral("做好准备！第 2关开始了！<br><br><img src=\"g1.gif\"><br><br><img src=\"g2.gif\">"
                                          "<br><br><img src=\"g3.gif\">"));
        QCOMPARE(g.f.levelGame.operandBound, 81L);
        // A new start of the game shows the level reached but begins at the smallest numbers.
        g.p.click(QStringLiteral("q511102"));
        QCOMPARE(g.f.levelGame.operandBound, 10L);
        g.tick();
        QVERIFY(g.body().startsWith(QStringLiteral("第2关：")));
    }

    void nextBoundReadsAllIndexes_data()
    {
        // Counters in the order +, -, ×, ÷. RaiseLevelOperandBound reads all four: with + 4 and ×
        // 1 the × rule gives 50. When no rule matches, the preset 77 is kept.
        QTest::addColumn<QList<long>>("indexes"); // +, -, ×, ÷
        QTest::addColumn<long>("bound");
        QTest::newRow("+ 1") << QList<long>{1, 0, 0, 0} << 20L;
        QTest::newRow("- 3") << QList<long>{0, 3, 0, 0} << 100L;
        QTest::newRow("+ 4, × 1: × wins") << QList<long>{4, 0, 1, 0} << 50L;
        QTest::newRow("+ 2, ÷ 2") << QList<long>{2, 0, 0, 2} << 81L;
        QTest::newRow("none holds") << QList<long>{5, 0, 3, 0} << 77L;
    }
    void nextBoundReadsAllIndexes()
    {
        QFETCH(QList<long>, indexes);
        QFETCH(long, bound);
        Game g;
        g.f.levelGame.operandBound = 77;
        g.f.levelGame.additionLevel = indexes[0];
        g.f.levelGame.subtractionLevel = indexes[1];
        g.f.levelGame.multiplicationLevel = indexes[2];
        g.f.levelGame.divisionLevel = indexes[3];
        // The seconds timer is switched on first to show that raising the bound also stops it.
        g.f.levelSecondsTimer.setEnabled(true);
        levelgame::RaiseLevelOperandBound(g.f);
        QCOMPARE(g.f.levelGame.operandBound, bound);
        QVERIFY(!g.f.levelSecondsTimer.enabled());
    }

    void speedRadiosSetTheNextQuestionsPace()
    {
        Game g;
        g.p.click(QStringLiteral("q5111"));
        const QString page = g.body();
        // Pressing a speed radio changes only questionMs and the ticked state; the page text stays
        // the same.
        g.press(QStringLiteral("n3"));
        QCOMPARE(g.f.levelGame.questionMs, 5000L);
        QVERIFY(g.el(QStringLiteral("n3"))->checked());
        QVERIFY(!g.el(QStringLiteral("n1"))->checked());
        QVERIFY(!g.el(QStringLiteral("n2"))->checked());
        QCOMPARE(g.body(), page);

        g.p.click(QStringLiteral("q511105"));
        QCOMPARE(g.f.levelQuestionTimer.interval(), 5000);
        QVERIFY(g.body().contains(QStringLiteral("5秒后开始")));
        // A speed chosen during a game applies from the next tick.
        g.press(QStringLiteral("n2"));
        QCOMPARE(g.f.levelQuestionTimer.interval(), 5000);
        g.tick();
        QCOMPARE(g.f.levelQuestionTimer.interval(), 7000);
        QCOMPARE(g.f.levelGame.secondsLeft, 7L);
    }

    void anotherNodeEndsARunningGame()
    {
        Game g;
        g.p.click(QStringLiteral("q511102"));
        g.answerNext();
        // Clicking another node stops the seconds timer and sets the topic to "000"; the next tick
        // then switches the question timer off and leaves the new page untouched.
        g.p.click(QStringLiteral("q11"));
        QVERIFY(!g.f.levelSecondsTimer.enabled());
        QCOMPARE(g.f.session.topicCode, QStringLiteral("000"));
        const QString page = g.body();
        g.tick();
        QVERIFY(!g.f.levelQuestionTimer.enabled());
        QCOMPARE(g.body(), page);
        QVERIFY(g.p.ui.shown.isEmpty());
    }

    // A tab click rebuilds the tree without a node click: the game must not go on
    // asking questions nobody can answer.
    void aTabClickEndsTheGameAtTheNextTick()
    {
        Game g;
        g.p.click(QStringLiteral("q511102"));
        g.tick();
        g.f.tabs.select(1);
        g.f.onTabClicked();
        g.p.loader->processPending();
        const QString help = g.body();
        // The seconds timer fires on a page with no span, which must not fail; the tick afterwards
        // ends the game instead of drawing a question.
        g.f.levelSecondsTimer.fire(); // no span on the help page
        g.tick();
        QVERIFY(!g.f.levelQuestionTimer.enabled());
        QCOMPARE(g.body(), help);
        QVERIFY(g.p.ui.shown.isEmpty());
    }

    // A node that leaves the pane as it was keeps the old question on screen; its
    // radios are still bound but the game is over.
    void radiosOfAFinishedGameAnswerNothing()
    {
        Game g;
        g.p.click(QStringLiteral("q511102"));
        g.tick();
        // The added node's click leaves the pane as it was, so the old radios can still be pressed
        // but score nothing and show nothing.
        TreeNode& other = g.f.tree.add(QString(), QStringLiteral("qz1"), QStringLiteral("空"), 4, 4);
        other.tag = QStringLiteral("?0");
        g.p.click(QStringLiteral("qz1"));
        const QString page = g.body();
        g.press(g.radio(true));
        g.press(g.radio(false));
        QCOMPARE(g.body(), page);
        QCOMPARE(g.f.levelGame.score, 0L);
        QVERIFY(g.p.ui.shown.isEmpty());
    }

    void pagesWithoutTheGameElementsDoNotFail()
    {
        Game g;
        g.p.click(QStringLiteral("q511102"));
        // Only one answer radio, no field and no span.
        g.f.renderPage(QStringLiteral("<input type=radio name=R1 value=V1 tag=3>3"));
        g.press(QStringLiteral("R1"));
        QVERIFY(g.el(QStringLiteral("R1"))->checked());
        QCOMPARE(g.f.levelGame.score, 0L);
        QVERIFY(g.p.ui.shown.isEmpty());
        g.f.levelSecondsTimer.setEnabled(true);
        g.f.levelGame.secondsLeft = 5;
        g.f.levelSecondsTimer.fire();
        QCOMPARE(g.f.levelGame.secondsLeft, 4L);

        g.p.click(QStringLiteral("q5111"));
        // A speed radio on a bare page still sets the question time from its name, here n2 to 7000
        // ms.
        g.f.renderPage(QStringLiteral("<input type=radio name=n2 value=V2 tag=中等>"));
        g.press(QStringLiteral("n2"));
        QCOMPARE(g.f.levelGame.questionMs, 7000L);
        QVERIFY(g.el(QStringLiteral("n2"))->checked());
    }

    // The draw never runs out: with every pair asked it allows a repeat, and a bound
    // below every product still gives a question.
    void drawsEndWhenNoFreshPairIsLeft_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<long>("bound");
        QTest::addColumn<QString>("history");
        QTest::addColumn<QString>("question");
        QTest::newRow("+ all asked") << 0 << 3L << "|21|" << "2+1=";
        QTest::newRow("- all asked") << 1 << 3L << "|21|" << "3-1=";
        QTest::newRow("× below every product") << 2 << 0L << "" << "1×1=";
        QTest::newRow("÷ all asked") << 3 << 1L << "|11|" << "1÷1=";
    }
    // Seed 5 fixes the draw. "+ all asked" with bound 3 still returns the already-asked pair 2 and
    // 1, and a × bound of 0 still gives 1×1.
    void drawsEndWhenNoFreshPairIsLeft()
    {
        QFETCH(int, op);
        QFETCH(long, bound);
        QFETCH(QString, history);
        QFETCH(QString, question);
        RandomSource rnd;
        rnd.seed(5);
        QCOMPARE(levelgame::DrawQuestion(rnd, op, bound, history).text, question);
    }

    void candidatesSurroundTheAnswer()
    {
        // A - question with a = 2 may offer -1, 0, 1 and 2.
        RandomSource rnd;
        QSet<QString> openings;
        for (int seed = 1; seed <= 100; ++seed) {
            rnd.seed(static_cast<std::uint64_t>(seed));
            // With answer 2, R1 starts at one of 2 - 3 to 2, i.e. -1 to 2; over 100 seeds all four
            // starts must appear, and the answer radio always carries tag 2. Note the two spaces
            // after "radio" in the expected markup.
            const QString html = levelgame::AnswerRadios(rnd, 2);
            QVERIFY(html.startsWith(QStringLiteral("<input type=radio  name=R1 value=V1 tag=")));
            QVERIFY(html.contains(QStringLiteral(" tag=2>2&nbsp;&nbsp;")));
            openings.insert(html.section(QLatin1Char('>'), 0, 0));
        }
        QCOMPARE(openings.size(), 4);
        QVERIFY(openings.contains(QStringLiteral("<input type=radio  name=R1 value=V1 tag=-1")));
    }

    void picturesLieBesideTheHelpPage()
    {
        // Each picture must sit in the program directory, given by a compile-time macro, and begin
        // with the GIF89a signature.
        for (const char* name : {"jindu.gif", "g1.gif", "g2.gif", "g3.gif"}) {
            QFile file(QStringLiteral(TAVORIN_PROGRAM_DIR "/") + QLatin1String(name));
            QVERIFY2(file.open(QIODevice::ReadOnly), name);
            QCOMPARE(file.read(6), QByteArray("GIF89a"));
        }
    }
};

QTEST_GUILESS_MAIN(LevelGameTest)
#include "level_game_test.moc"
