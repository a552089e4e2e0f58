#include "fixtures/marking/marking_support.h"

#include <QtTest>

using marking_test::Session;

namespace {
// Four radios under four names, an answer field and the finish button with its explanation.
QString choicePage(const QString& r4Value, bool withR4 = true, bool withAnswer = true)
{
    QString page = QStringLiteral("<p>小明有3个苹果，又买了2个，一共几个？</p>"
                                  "<input type=radio name=R1 value=a tag=bad>4个"
                                  "<input type=radio name=R2 value=b tag=good>5个"
                                  "<input type=radio name=R3 value=c tag=Good>6个");
    if (withR4) page += QStringLiteral("<input type=radio name=R4 value='") + r4Value + QStringLiteral("' tag=bad>7个");
    if (withAnswer) page += QStringLiteral("<br><input type=text name=answer tag=5>");
    return page + QStringLiteral("<br><input class=button name=finish type=button value=提交答案 tag=3+2=5>");
}

// A node as the catalogue has it: its tag chooses the kind that draws and marks its page.
void addNode(MainWindowState& f, const QString& parent, const QString& key, const QString& text, const QString& tag = QStringLiteral("#1"))
{
    TreeNode& n = f.tree.add(parent, key, text, parent.isEmpty() ? 4 : 1, parent.isEmpty() ? 4 : 2);
    n.tag = tag;
}
} // namespace

class MarkingBindingTest : public QObject {
    Q_OBJECT
private slots:
    // However the answers were typed, the first click on the button marks: it binds the
    // button itself when no earlier click into the page did.
    void firstClickOnFinishMarks()
    {
        Session s;
        s.show(QStringLiteral("q11"), marking_test::plainPage(marking_test::numbers(3, 10)));
        s.answerAll(10);
        s.press(QStringLiteral("finish"));
        QVERIFY(s.text().contains(QStringLiteral("非常不错！你的得分是100分")));
        QVERIFY(!s.state->exercise().open());
        QVERIFY(s.state->bound.finishButton.is(s.el(QStringLiteral("finish"))));
    }
    void aClickIntoAFieldBindsTheNewButton()
    {
        Session s;
        // The previous page's button stays bound but is gone from the pane.
        s.show(QStringLiteral("q11"), marking_test::plainPage({QStringLiteral("1")}));
        s.press(QStringLiteral("answer1"));
        s.show(QStringLiteral("q12"), marking_test::plainPage({QStringLiteral("2"), QStringLiteral("3")}));
        QVERIFY(!s.state->bound.finishButton.is(s.el(QStringLiteral("finish"))));
        s.press(QStringLiteral("answer1"));
        s.type(QStringLiteral("answer1"), QStringLiteral("2"));
        s.press(QStringLiteral("finish"));
        QVERIFY(s.text().contains(QStringLiteral("你的得分是50分")));
        // After marking the same click binds the same button again.
        QVERIFY(s.state->bound.finishButton.is(s.el(QStringLiteral("finish"))));
    }
    // Enter on the focused button after typing alone.
    void keyboardActivatedFinishMarksAtOnce()
    {
        Session s;
        s.show(QStringLiteral("q11"), marking_test::plainPage({QStringLiteral("4")}));
        s.type(QStringLiteral("answer1"), QStringLiteral("4"));
        s.keyClick(QStringLiteral("finish"));
        QVERIFY(s.text().contains(QStringLiteral("(√)")));
    }
    // 标准智力测试题 binds nothing: a button on its page, even one with answer fields before
    // it, marks nothing and keeps no record.
    void q52IsNeverMarked()
    {
        Session s;
        addNode(*s.state, QString(), QStringLiteral("q52"), QStringLiteral("标准智力测试题"), QStringLiteral("?2"));
        s.show(QStringLiteral("q52"), marking_test::plainPage({QStringLiteral("4")}));
        const QString page = s.doc()->body()->innerHTML();
        s.type(QStringLiteral("answer1"), QStringLiteral("4"));
        s.handIn();
        QVERIFY(!s.state->bound.finishButton.node);
        QCOMPARE(s.doc()->body()->innerHTML(), page);
        QVERIFY(s.history().isEmpty());
        QVERIFY(s.state->exercise().open());
    }
    void choiceRadiosTickThemselvesAndTheLastReleaseDecides()
    {
        Session s;
        addNode(*s.state, QString(), QStringLiteral("q58"), QStringLiteral("几何应用题"));
        addNode(*s.state, QStringLiteral("q58"), QStringLiteral("q5801"), QStringLiteral("第1题"), QStringLiteral("#5800001"));
        s.show(QStringLiteral("q5801"), choicePage(QStringLiteral("d")));
        s.press(QStringLiteral("R2"));
        QVERIFY(s.state->choice.right);
        QVERIFY(s.state->choice.byRadio);
        QCOMPARE(QList<bool>({s.el("R1")->checked(), s.el("R2")->checked(), s.el("R3")->checked(), s.el("R4")->checked()}),
                 QList<bool>({false, true, false, false}));
        // "Good" is not "good": the radio released last decides.
        s.press(QStringLiteral("R3"));
        QVERIFY(!s.state->choice.right);
        QCOMPARE(QList<bool>({s.el("R1")->checked(), s.el("R2")->checked(), s.el("R3")->checked(), s.el("R4")->checked()}),
                 QList<bool>({false, false, true, false}));
        // The tick is a write of the page, sent to the view like any other.
        QVERIFY(s.doc()->body()->innerHTML({.stampIds = false, .currentValues = true}).contains(QStringLiteral("checked")));
    }
    void fillInQuestionFlagsComeFromTheLastMouseDown()
    {
        Session s;
        addNode(*s.state, QString(), QStringLiteral("q558501"), QStringLiteral("四年级"));
        addNode(*s.state, QStringLiteral("q558501"), QStringLiteral("q55850101"), QStringLiteral("第1题"), QStringLiteral("#558501001"));
        s.show(QStringLiteral("q55850101"), choicePage(QString()));
        s.press(QStringLiteral("R1"));
        QVERIFY(s.state->choice.byRadio); // the release
        s.state->pageMouseDown(s.el(QStringLiteral("finish")));
        QVERIFY(!s.state->choice.byRadio);
        QVERIFY(s.state->choice.fieldEmpty);
        s.type(QStringLiteral("answer"), QStringLiteral("5"));
        s.press(QStringLiteral("answer"));
        QVERIFY(!s.state->choice.fieldEmpty);
        // Enter on the button: no mouse-down, the flags stay as they were.
        s.type(QStringLiteral("answer"), QString());
        s.keyClick(QStringLiteral("finish"));
        QVERIFY(!s.state->choice.fieldEmpty);
        QVERIFY(!s.state->choice.byRadio);
    }
    void choicePageWithoutR4OrAnswer()
    {
        Session s;
        addNode(*s.state, QString(), QStringLiteral("q66788"), QStringLiteral("奥数题详解"));
        addNode(*s.state, QStringLiteral("q66788"), QStringLiteral("q6678801"), QStringLiteral("第1题"), QStringLiteral("#66788001"));
        s.state->choice.byRadio = true;
        s.state->choice.fieldEmpty = false;
        s.show(QStringLiteral("q6678801"), choicePage(QString(), false, false));
        s.state->pageMouseDown(s.el(QStringLiteral("finish")));
        QVERIFY(!s.state->choice.byRadio);
        QVERIFY(s.state->choice.fieldEmpty);
        QVERIFY(!s.state->bound.choiceRadios[3].node);
    }
    void mouseDownWithoutSelectedNodeRunsEveryStep()
    {
        Session s;
        s.show(QStringLiteral("q11"), QStringLiteral("<input type=radio name=R1 tag=x><input type=radio name=R2><input type=radio name=R3>"
                                                     "<input type=radio name=R4 value=v><input type=radio name=n1><input type=radio name=n2>"
                                                     "<input type=radio name=n3><input class=button name=finish type=button>"));
        s.state->tree.select(nullptr);
        s.state->pageMouseDown(s.el(QStringLiteral("R1")));
        for (int i = 0; i < 4; ++i) {
            QVERIFY(s.state->bound.levelAnswerRadios[static_cast<size_t>(i)].is(s.el(QStringLiteral("R%1").arg(i + 1))));
            QVERIFY(s.state->bound.choiceRadios[static_cast<size_t>(i)].is(s.el(QStringLiteral("R%1").arg(i + 1))));
        }
        for (int i = 0; i < 3; ++i) QVERIFY(s.state->bound.levelSpeedRadios[static_cast<size_t>(i)].is(s.el(QStringLiteral("n%1").arg(i + 1))));
        QVERIFY(s.state->choice.byRadio);
        // A page without them leaves the references empty, and nothing fails.
        s.state->renderPage(QStringLiteral("空白"));
        s.state->pageMouseDown(s.doc()->body());
        QVERIFY(!s.state->bound.levelAnswerRadios[0].node);
        QVERIFY(!s.state->bound.levelSpeedRadios[2].node);
        QVERIFY(!s.state->bound.choiceRadios[3].node);
        s.state->pageClick(s.doc()->body());
        QVERIFY(!s.state->bound.finishButton.node);
    }
    void levelGameKeysBindTheirRadios()
    {
        Session s;
        s.show(QStringLiteral("q511102"), QStringLiteral("<input type=radio name=R1><input type=radio name=n1><input type=radio name=R4 value=x>"));
        s.state->pageMouseDown(s.el(QStringLiteral("R1")));
        QVERIFY(s.state->bound.levelAnswerRadios[0].is(s.el(QStringLiteral("R1"))));
        QVERIFY(s.state->bound.levelSpeedRadios[0].is(s.el(QStringLiteral("n1"))));
        // Not a choice page: the choice radios stay as they were.
        QVERIFY(!s.state->bound.choiceRadios[0].node);
    }
};

QTEST_GUILESS_MAIN(MarkingBindingTest)
#include "marking_binding_test.moc"
