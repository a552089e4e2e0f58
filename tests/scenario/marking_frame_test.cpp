#include "fixtures/marking/marking_support.h"
#include "pages/exercise_kind.h"
#include "pages/node_tag.h"

#include <QtTest>

using marking_test::Session;
using exercise::Marking;
Q_DECLARE_METATYPE(Marking)

namespace {
// The text a mark put directly behind an element.
QString after(const dom::Node* n)
{
    const auto& siblings = n->parent()->children();
    for (size_t i = 0; i + 1 < siblings.size(); ++i)
        if (siblings[i].get() == n) return siblings[i + 1]->kind() == dom::Node::Kind::Text ? siblings[i + 1]->data() : QString();
    return QString();
}
QString html(const Session& s) { return s.doc()->body()->innerHTML(); }
} // namespace

class MarkingFrameTest : public QObject {
    Q_OBJECT
private slots:
    void exactCompare_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("mark");
        QTest::newRow("right") << "12" << "12" << QStringLiteral("(√)");
        QTest::newRow("wrong") << "12" << "13" << QStringLiteral("(×，正确答案：12)");
        QTest::newRow("12.0") << "12" << "12.0" << QStringLiteral("(√)");
        QTest::newRow("leading blank") << "12" << " 12" << QStringLiteral("(√)");
        QTest::newRow("trailing blank") << "12" << "12 " << QStringLiteral("(√)");
        QTest::newRow("empty") << "12" << "" << QStringLiteral("(×，正确答案：12)");
        QTest::newRow(".5") << "0.5" << ".5" << QStringLiteral("(√)");
        QTest::newRow("13.0") << "12" << "13.0" << QStringLiteral("(×，正确答案：12)");
        QTest::newRow("markup in tag") << "a<b>&c" << "x" << QStringLiteral("(×，正确答案：a<b>&c)");
    }
    void exactCompare()
    {
        QFETCH(QString, tag);
        QFETCH(QString, typed);
        QFETCH(QString, mark);
        Session s;
        s.show(QStringLiteral("q11"), marking_test::plainPage({QStringLiteral("\"") + tag + QStringLiteral("\""), QStringLiteral("9")}));
        s.type(QStringLiteral("answer1"), typed);
        s.handIn();
        QCOMPARE(after(s.el(QStringLiteral("answer1"))), mark);
        QCOMPARE(after(s.el(QStringLiteral("answer2"))), QStringLiteral("(×，正确答案：9)"));
    }
    void scoreLines_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("line");
        QTest::newRow("0") << 0 << QStringLiteral("<br>你的得分是0分，用时37秒！");
        QTest::newRow("90") << 9 << QStringLiteral("<br>你的得分是90分，用时37秒！");
    }
    void scoreLines()
    {
        QFETCH(int, right);
        QFETCH(QString, line);
        Session s;
        s.show(QStringLiteral("q21"), marking_test::plainPage(marking_test::numbers(1, 10)));
        for (int i = 1; i <= right; ++i) s.type(QStringLiteral("answer%1").arg(i), QString::number(i));
        for (int t = 0; t < 37; ++t) s.state->stopwatch.fire();
        s.handIn();
        QVERIFY(html(s).endsWith(QStringLiteral("tag=\"十\">") + line + QStringLiteral("<br><br></font>")));
        QVERIFY(s.ui.shown.isEmpty());
        QCOMPARE(s.state->session.awardCount, 0L);
        QVERIFY(s.setting(QStringLiteral("num")).isEmpty());
        QVERIFY(!s.state->stopwatch.enabled());
        QVERIFY(!s.state->exercise().open());
    }
    void fullMarksStoreMedalsWithoutOverwriting()
    {
        Session s;
        s.state->settings->saveSetting(QStringLiteral("jb"), QStringLiteral("第3个"), QStringLiteral("旧的奖牌"));
        s.state->session.awardCount = 2;
        for (int page = 1; page <= 2; ++page) {
            s.show(QStringLiteral("q11"), marking_test::plainPage(marking_test::numbers(2, 10)));
            s.answerAll(10);
            for (int t = 0; t < 5 * page; ++t) s.state->stopwatch.fire();
            s.handIn();
            QVERIFY(html(s).contains(QStringLiteral("tag=\"十\"><br>非常不错！你的得分是100分，用时") + QString::number(5 * page)
                                     + QStringLiteral("秒！<br><img src=\"zimu\\jb.gif\"><br><br></font>")));
        }
        // The numbers follow the texts the store holds, not the session's count: the old medal stays.
        QCOMPARE(s.state->session.awardCount, 5L);
        QCOMPARE(s.setting(QStringLiteral("num")), QStringLiteral("5"));
        QCOMPARE(s.setting(QStringLiteral("第3个")), QStringLiteral("旧的奖牌"));
        QCOMPARE(s.setting(QStringLiteral("第4个")), QStringLiteral("加法/10以内加法-->用时5秒！-->2026/5/3"));
        QCOMPARE(s.setting(QStringLiteral("第5个")), QStringLiteral("加法/10以内加法-->用时10秒！-->2026/5/3"));
        QCOMPARE(s.ui.shown, QStringList(2, QStringLiteral("你是否想把你的100分成绩提交到网站和其他同学比比看看谁的速度更快？")));
        // Answered No (the queue's default): no upload window.
        QVERIFY(!s.ui.windows.contains(WindowKind::Upload));
        QVERIFY(s.state->upload.pageName.isEmpty());
    }
    void uploadOnYes()
    {
        Session s;
        s.show(QStringLiteral("q12"), marking_test::plainPage(marking_test::numbers(5, 20)), 20);
        s.answerAll(20);
        for (int t = 0; t < 8; ++t) s.state->stopwatch.fire();
        s.ui.answers.push_back(MsgResult::Yes);
        s.handIn();
        QCOMPARE(s.ui.windows.last(), WindowKind::Upload);
        QCOMPARE(s.state->upload.pageName, QStringLiteral("加法/50以内加法"));
        QCOMPARE(s.state->upload.seconds, QStringLiteral("8"));
        QCOMPARE(s.state->upload.date, QStringLiteral("2026/5/3"));
        QCOMPARE(s.state->upload.problemCount, 20L);
        // The marking goes on after the window: the record is written.
        QCOMPARE(s.history().size(), 1);
    }
    // The seconds sent are the page's, not the page's plus the time the question stood.
    void uploadSendsThePagesTime()
    {
        Session s;
        s.show(QStringLiteral("q11"), marking_test::plainPage(marking_test::numbers(2, 10)));
        s.answerAll(10);
        for (int t = 0; t < 7; ++t) s.state->stopwatch.fire();
        s.ui.answers.push_back(MsgResult::Yes);
        s.ui.whileShown = [&s] { for (int t = 0; t < 66; ++t) s.state->stopwatch.fire(); };
        s.handIn();
        QVERIFY(s.text().contains(QStringLiteral("用时7秒")));
        QCOMPARE(s.state->upload.seconds, QStringLiteral("7"));
    }
    void studentIsRefusedUntilLoggedIn()
    {
        Session s;
        s.state->account.loginPassword = QStringLiteral("not it");
        s.state->account.storedPassword = QStringLiteral("947");
        s.show(QStringLiteral("q11"), marking_test::plainPage({QStringLiteral("3")}));
        s.type(QStringLiteral("answer1"), QStringLiteral("3"));
        s.state->stopwatch.fire();
        s.handIn();
        QCOMPARE(s.ui.shown, QStringList{QStringLiteral("你的密码不对，不能查看答案！初始密码947，点击登录按钮选择高级，输入密码947！")});
        QVERIFY(!s.text().contains(QStringLiteral("(√)")));
        QVERIFY(s.state->exercise().open());
        QVERIFY(s.history().isEmpty());
        s.loginAdvanced();
        s.state->stopwatch.fire();
        s.press(QStringLiteral("finish"));
        QVERIFY(s.text().contains(QStringLiteral("非常不错！你的得分是100分，用时2秒！")));
    }
    void nothingHappensWhileNoPageIsOpen()
    {
        Session s;
        s.show(QStringLiteral("q11"), marking_test::plainPage({QStringLiteral("3")}));
        s.type(QStringLiteral("answer1"), QStringLiteral("1"));
        s.handIn();
        const QString marked = html(s);
        QCOMPARE(s.history().size(), 1);
        // The record closed the page: further clicks change nothing.
        s.press(QStringLiteral("finish"));
        s.keyClick(QStringLiteral("finish"));
        QCOMPARE(html(s), marked);
        QCOMPARE(s.history().size(), 1);
        // Before any node click there is no open page either.
        Session fresh;
        fresh.state->renderPage(marking_test::plainPage({QStringLiteral("3")}));
        fresh.handIn();
        QVERIFY(!fresh.text().contains(QStringLiteral("得分")));
        QVERIFY(fresh.ui.shown.isEmpty());
    }
    // A changed option or layout after drawing must not change the marking.
    void marksThePageAsDrawn_data()
    {
        QTest::addColumn<int>("drawn");
        QTest::addColumn<long>("countAtClick");
        QTest::addColumn<QString>("layoutAtClick");
        QTest::newRow("20 drawn, option now 10") << 20 << 10L << "w6";
        QTest::newRow("capped at 20, option 50") << 20 << 50L << "w6";
        QTest::newRow("10 drawn, option now 20") << 10 << 20L << "w8";
        QTest::newRow("50 drawn") << 50 << 50L << "w7";
    }
    void marksThePageAsDrawn()
    {
        QFETCH(int, drawn);
        QFETCH(long, countAtClick);
        QFETCH(QString, layoutAtClick);
        Session s;
        s.show(QStringLiteral("q13"), marking_test::plainPage(marking_test::numbers(10, drawn)), drawn);
        s.answerAll(drawn);
        s.type(QStringLiteral("answer1"), QStringLiteral("x"));
        s.state->options.problemCount = countAtClick;
        s.state->toolbar.press(layoutAtClick);
        s.handIn();
        const int points = 100 / drawn;
        QVERIFY2(s.text().contains(QStringLiteral("你的得分是%1分").arg(100 - points)), qPrintable(s.text()));
        QCOMPARE(s.text().count(QStringLiteral("(√)")), drawn - 1);
    }
    void inequalityPageIsMarkedFromItsVisibleFields()
    {
        Session s;
        s.state->toolbar.press(QStringLiteral("w8"));
        s.show(QStringLiteral("q11"), marking_test::inequalityPage({QStringLiteral("5"), QStringLiteral("2")}), 2);
        s.state->session.drawnPage.inequality = true;
        s.type(QStringLiteral("Qanswer1"), QStringLiteral("5"));
        s.type(QStringLiteral("Qanswer2"), QStringLiteral("1"));
        // The plain layout pressed since: the page is still the inequality page.
        s.state->toolbar.press(QStringLiteral("w6"));
        s.press(QStringLiteral("Qanswer1"));
        s.press(QStringLiteral("finish"));
        // The marks stand behind the hidden fields, at the ends of the lines.
        QCOMPARE(after(s.el(QStringLiteral("answer1"))), QStringLiteral("(√)"));
        QCOMPARE(after(s.el(QStringLiteral("answer2"))), QStringLiteral("(×，正确答案：2)"));
        QVERIFY(s.text().contains(QStringLiteral("你的得分是50分")));
    }
    void wordProblems()
    {
        Session s;
        s.state->tree.add(QString(), QStringLiteral("q5"), QStringLiteral("应用题"), 4, 4);
        s.state->tree.add(QStringLiteral("q5"), QStringLiteral("q55"), QStringLiteral("三年级应用题"), 1, 2).tag = QStringLiteral("?9");
        QStringList tags;
        for (int i = 1; i <= 10; ++i) tags << QStringLiteral("'%1个|%1=1+%2|另一解'").arg(i + 1).arg(i);
        s.show(QStringLiteral("q55"), marking_test::plainPage(tags));
        s.state->options.problemCount = 50; // ten fields whatever the option
        for (int i = 1; i <= 10; ++i) s.type(QStringLiteral("answer%1").arg(i), QStringLiteral("%1个").arg(i + 1));
        s.type(QStringLiteral("answer3"), QStringLiteral("4")); // without its unit
        s.handIn();
        QCOMPARE(after(s.el(QStringLiteral("answer1"))), QStringLiteral("(√，正确答案：2=1+1|另一解)"));
        QCOMPARE(after(s.el(QStringLiteral("answer3"))), QStringLiteral("(×，正确答案：4=1+3|另一解)"));
        QVERIFY(s.text().contains(QStringLiteral("你的得分是90分")));
        QVERIFY(s.history().first().contains(QStringLiteral("__应用题__三年级应用题__90__")));
    }
    // The explanation shows × and ÷ as the page does; the division typed back is no answer.
    void wordProblemExplanationsInThePagesSigns()
    {
        Session s;
        s.state->tree.add(QString(), QStringLiteral("q5"), QStringLiteral("应用题"), 4, 4);
        s.state->tree.add(QStringLiteral("q5"), QStringLiteral("q56"), QStringLiteral("二年级"), 1, 2).tag = QStringLiteral("?6");
        QStringList tags;
        for (int i = 1; i <= 10; ++i) tags << (i % 2 ? QStringLiteral("'56人|8*7=56人'") : QStringLiteral("'4个|(10-2)/2=4个'"));
        s.show(QStringLiteral("q56"), marking_test::plainPage(tags));
        s.type(QStringLiteral("answer1"), QStringLiteral("56人"));
        s.type(QStringLiteral("answer2"), QStringLiteral("8÷2"));
        s.type(QStringLiteral("answer4"), QStringLiteral("4个"));
        s.handIn();
        QCOMPARE(after(s.el(QStringLiteral("answer1"))), QStringLiteral("(√，正确答案：8×7=56人)"));
        QCOMPARE(after(s.el(QStringLiteral("answer2"))), QStringLiteral("(×，正确答案：(10-2)÷2=4个)"));
        QCOMPARE(after(s.el(QStringLiteral("answer4"))), QStringLiteral("(√，正确答案：(10-2)÷2=4个)"));
        QVERIFY(s.text().contains(QStringLiteral("你的得分是20分")));
    }
    // A page that stays open shows the right answers of the wrong ones; copied in and handed
    // in again they score, but earn no medal and no upload offer, nor do the same questions drawn
    // again; other questions earn again.
    void shownAnswersEarnNoMedal()
    {
        Session s;
        const auto handIn = [&s] {
            s.press(QStringLiteral("answerleft1"));
            s.press(QStringLiteral("finish"));
        };
        s.state->tree.add(QString(), QStringLiteral("q7"), QStringLiteral("时间"), 4, 4);
        s.state->tree.add(QStringLiteral("q7"), QStringLiteral("q75"), QStringLiteral("分转时"), 1, 2).tag = QStringLiteral("$75");
        const QString page = QStringLiteral("第1题：210分= <input name=answerleft1 tag=3>小时 <input name=answerright1 tag=30>分<br>")
                           + page::kFinishSubmit + page::kBreak2;
        s.show(QStringLiteral("q75"), page);
        handIn();
        QVERIFY(s.text().contains(QStringLiteral("(×，正确答案：3小时30分)")));
        s.type(QStringLiteral("answerleft1"), QStringLiteral("3"));
        s.type(QStringLiteral("answerright1"), QStringLiteral("30"));
        handIn();
        QVERIFY(s.state->exercise().open());
        QVERIFY2(s.text().contains(QStringLiteral("你的得分是100分")), qPrintable(s.text()));
        QVERIFY(s.text().contains(QStringLiteral("答案已经显示过了，这次不能得奖牌。")));
        QVERIFY(!html(s).contains(QStringLiteral("jb.gif")));
        QVERIFY(s.ui.shown.isEmpty());
        QVERIFY(s.setting(QStringLiteral("num")).isEmpty());
        QCOMPARE(s.state->session.awardCount, 0L);
        // The same questions drawn anew and answered right at once: their answers were shown
        // in this run, so the score stands without a medal.
        s.show(QStringLiteral("q75"), page);
        s.type(QStringLiteral("answerleft1"), QStringLiteral("3"));
        s.type(QStringLiteral("answerright1"), QStringLiteral("30"));
        handIn();
        QVERIFY(s.text().contains(QStringLiteral("答案已经显示过了，这次不能得奖牌。")));
        QVERIFY(s.setting(QStringLiteral("num")).isEmpty());
        // Other questions drawn on the same node earn theirs.
        s.show(QStringLiteral("q75"), QString(page).replace(QStringLiteral("210分"), QStringLiteral("150分")).replace(QStringLiteral("tag=3>"), QStringLiteral("tag=2>")));
        s.type(QStringLiteral("answerleft1"), QStringLiteral("2"));
        s.type(QStringLiteral("answerright1"), QStringLiteral("30"));
        handIn();
        QVERIFY(html(s).contains(QStringLiteral("jb.gif")));
        QCOMPARE(s.setting(QStringLiteral("num")), QStringLiteral("1"));
        QCOMPARE(s.ui.shown.size(), qsizetype(1));
    }
    // A question of two parts with a field per part: every field of the page is marked.
    void wordProblemsWithTwoPartQuestion()
    {
        Session s;
        s.state->tree.add(QString(), QStringLiteral("q5"), QStringLiteral("应用题"), 4, 4);
        s.state->tree.add(QStringLiteral("q5"), QStringLiteral("q55"), QStringLiteral("三年级应用题"), 1, 2).tag = QStringLiteral("?9");
        QStringList tags;
        for (int i = 1; i <= 11; ++i) tags << QStringLiteral("'%1|%1'").arg(i);
        s.show(QStringLiteral("q55"), marking_test::plainPage(tags));
        for (int i = 1; i <= 10; ++i) s.type(QStringLiteral("answer%1").arg(i), QString::number(i));
        s.type(QStringLiteral("answer11"), QStringLiteral("12"));
        s.handIn();
        QCOMPARE(after(s.el(QStringLiteral("answer10"))), QStringLiteral("(√，正确答案：10)"));
        QCOMPARE(after(s.el(QStringLiteral("answer11"))), QStringLiteral("(×，正确答案：11)"));
        QVERIFY(s.text().contains(QStringLiteral("你的得分是91分")));
    }
    void pictureComparisonHasNoScoreLine()
    {
        Session s;
        s.state->tree.add(QString(), QStringLiteral("q8"), QStringLiteral("比较多少"), 4, 4);
        s.state->tree.add(QStringLiteral("q8"), QStringLiteral("q81"), QStringLiteral("比较多少1"), 1, 2).tag = QStringLiteral("&81");
        s.show(QStringLiteral("q81"), QStringLiteral("多几个？<input type=text name=bj tag=3> <input class=button name=finish type=button value=提交答案>"));
        s.type(QStringLiteral("bj"), QStringLiteral("3"));
        s.press(QStringLiteral("bj"));
        s.press(QStringLiteral("finish"));
        QCOMPARE(after(s.el(QStringLiteral("bj"))), QStringLiteral("(√)"));
        QVERIFY(!s.text().contains(QStringLiteral("得分")));
        QVERIFY(s.history().first().contains(QStringLiteral("__比较多少__比较多少1__0__")));
    }
    void twoFieldTimeKindsLeaveThePageOpen()
    {
        Session s;
        s.state->tree.add(QString(), QStringLiteral("q7"), QStringLiteral("时间"), 4, 4);
        s.state->tree.add(QStringLiteral("q7"), QStringLiteral("q751"), QStringLiteral("秒化分"), 1, 2).tag = QStringLiteral("$751");
        s.show(QStringLiteral("q751"), marking_test::plainPage({QStringLiteral("1")}));
        s.type(QStringLiteral("answer1"), QStringLiteral("1"));
        s.handIn();
        // The field rule of the same key does not run, and no record is written.
        QVERIFY(!s.text().contains(QStringLiteral("(√)")));
        QVERIFY(s.state->exercise().open());
        QVERIFY(s.history().isEmpty());
    }
    // The road of one request on the page the node click draws.
    void roadOfOneRequest()
    {
        Session s;
        s.click(QStringLiteral("q11"));
        s.answerAll(10);
        for (int t = 0; t < 21; ++t) s.state->stopwatch.fire();
        s.ui.answers.push_back(MsgResult::Yes);
        s.press(QStringLiteral("finish"));
        QCOMPARE(s.text().count(QStringLiteral("(√)")), 10);
        QVERIFY(html(s).contains(QStringLiteral("<br>非常不错！你的得分是100分，用时21秒！<br><img src=\"zimu\\jb.gif\">")));
        QCOMPARE(s.setting(QStringLiteral("num")), QStringLiteral("1"));
        QCOMPARE(s.setting(QStringLiteral("第1个")), QStringLiteral("加法/10以内加法-->用时21秒！-->2026/5/3"));
        QCOMPARE(s.ui.windows.last(), WindowKind::Upload);
        QCOMPARE(s.history().size(), 1);
        QVERIFY(s.history().first().startsWith(QStringLiteral("5月3日__加法__10以内加法__100__")));
    }
    // Drawn pages whose option or layout changed before the click still score 100.
    void drawnPagesKeepTheirMarking_data()
    {
        QTest::addColumn<QString>("drawnLayout");
        QTest::addColumn<long>("drawnCount");
        QTest::addColumn<int>("fields");
        QTest::newRow("inequality, plain at click") << "w8" << 10L << 10;
        QTest::newRow("vertical, inequality at click") << "w7" << 10L << 10;
        QTest::newRow("capped at 20 of 50") << "w6" << 50L << 20;
    }
    void drawnPagesKeepTheirMarking()
    {
        QFETCH(QString, drawnLayout);
        QFETCH(long, drawnCount);
        QFETCH(int, fields);
        Session s;
        s.state->toolbar.press(drawnLayout);
        s.state->options.problemCount = drawnCount;
        s.click(QStringLiteral("q11"));
        QVERIFY(s.el(QStringLiteral("answer%1").arg(fields)));
        QVERIFY(!s.el(QStringLiteral("answer%1").arg(fields + 1)));
        const QString visible = s.el(QStringLiteral("Qanswer1")) ? QStringLiteral("Qanswer") : QStringLiteral("answer");
        s.answerAll(fields, visible);
        s.state->toolbar.press(drawnLayout == QLatin1String("w8") ? QStringLiteral("w6") : QStringLiteral("w8"));
        s.state->options.problemCount = 10;
        s.press(visible + QStringLiteral("1"));
        s.press(QStringLiteral("finish"));
        QVERIFY2(s.text().contains(QStringLiteral("你的得分是100分")), qPrintable(s.text()));
        QCOMPARE(s.text().count(QStringLiteral("(√)")), fields);
    }
    // The rule each kind's page is marked by, as the node click records it: one tag of each.
    void markingOfKinds_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<Marking>("rule");
        QTest::newRow("+10") << QStringLiteral("+10") << Marking::FieldPerProblem;
        QTest::newRow("$751") << QStringLiteral("$751") << Marking::SecondsToMinutes;
        QTest::newRow("$75") << QStringLiteral("$75") << Marking::MinutesToHours;
        QTest::newRow("$71") << QStringLiteral("$71") << Marking::FieldPerProblem;
        QTest::newRow("$78") << QStringLiteral("$78") << Marking::TimeQuestionAnswers;
        QTest::newRow("$8794601") << QStringLiteral("$8794601") << Marking::PageFields;
        QTest::newRow("!61") << QStringLiteral("!61") << Marking::TwentyFour;
        QTest::newRow("!613") << QStringLiteral("!613") << Marking::None;
        QTest::newRow("!62") << QStringLiteral("!62") << Marking::MemoryAnswer;
        QTest::newRow("$5742901") << QStringLiteral("$5742901") << Marking::ReverseMultiplication;
        QTest::newRow("{5002") << QStringLiteral("{5002") << Marking::PageFields;
        QTest::newRow("?6") << QStringLiteral("?6") << Marking::WordProblems;
        QTest::newRow("{8888704") << QStringLiteral("{8888704") << Marking::FieldPerProblem;
        QTest::newRow("{8888705") << QStringLiteral("{8888705") << Marking::None;
        QTest::newRow("{888870502") << QStringLiteral("{888870502") << Marking::WorkedExampleAnswer;
        QTest::newRow("{8001") << QStringLiteral("{8001") << Marking::FieldPerProblem;
        QTest::newRow("{7004") << QStringLiteral("{7004") << Marking::FieldPerProblem;
        QTest::newRow("{7005") << QStringLiteral("{7005") << Marking::GcdWordProblemAnswer;
        QTest::newRow("&84") << QStringLiteral("&84") << Marking::PictureComparison;
        QTest::newRow("{8005012") << QStringLiteral("{8005012") << Marking::LcmWorkedExampleAnswer;
        QTest::newRow("?59002") << QStringLiteral("?59002") << Marking::BrainGymAnswer;
        QTest::newRow("?11") << QStringLiteral("?11") << Marking::TeaserAnswer;
        QTest::newRow("?78") << QStringLiteral("?78") << Marking::TeaserAnswer;
        QTest::newRow("?801") << QStringLiteral("?801") << Marking::GeometryTextAnswer;
        QTest::newRow("?2") << QStringLiteral("?2") << Marking::Unmarked;
        QTest::newRow("?683") << QStringLiteral("?683") << Marking::None;
        QTest::newRow("*91") << QStringLiteral("*91") << Marking::PageFields;
        QTest::newRow("$7968") << QStringLiteral("$7968") << Marking::PageFields;
        QTest::newRow("$7787701") << QStringLiteral("$7787701") << Marking::PageFields;
        QTest::newRow("#668781") << QStringLiteral("#668781") << Marking::PageFields;
        QTest::newRow("#5800001") << QStringLiteral("#5800001") << Marking::GeometryChoice;
        QTest::newRow("#558502001") << QStringLiteral("#558502001") << Marking::GradeChoice;
        QTest::newRow("#66788001") << QStringLiteral("#66788001") << Marking::OlympiadChoice;
        QTest::newRow("#6830101") << QStringLiteral("#6830101") << Marking::OlympiadChoice;
        QTest::newRow("#867890301") << QStringLiteral("#867890301") << Marking::FieldPerProblem;
        QTest::newRow("#5356501") << QStringLiteral("#5356501") << Marking::None;
        QTest::newRow("#129901") << QStringLiteral("#129901") << Marking::FieldPerProblem;
        QTest::newRow("x1") << QStringLiteral("x1") << Marking::None;
    }
    void markingOfKinds()
    {
        QFETCH(QString, tag);
        QFETCH(Marking, rule);
        const TagParts parts = SplitTag(tag);
        const exercise::Kind* kind = exercise::KindOf(parts.family, parts.code);
        QVERIFY2(kind, qPrintable(tag));
        QCOMPARE(kind->marking, rule);
    }
};

QTEST_GUILESS_MAIN(MarkingFrameTest)
#include "marking_frame_test.moc"
