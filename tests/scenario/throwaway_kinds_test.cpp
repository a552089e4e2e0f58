/*
 * Defines three exercise kinds in a local table, each matched by one numeric code and drawing a
 * fixed one-question page: typed text, a drop-down list or radios. Each test row adds one kind
 * through AddedKind, hangs it under a new group node and drives a Session through answering and
 * finishing. It then checks the mark, the medal setting, the history record, the link in the
 * records list and the reopened page.
 */
#include "fixtures/marking_pages/marking_pages_support.h"
#include "pages/exercise_kind.h"

#include <QtTest>

// A kind added with nothing but its descriptor and its node, for each answer type (typed
// text, a list to pick from, radios), is drawn by its node, marked by its rule, earns its
// medal where its rule scores 100, is kept as a record and reopens showing the answer.
using namespace marking_test;
using namespace marking_pages_test;
using exercise::Marking;

namespace {

QString textPage(exercise::PageRequest&)
{
    // One question whose answer input the test fills with 13, followed by the finish button.
    return QStringLiteral("第1题：6+7=") + page::AnswerInput(page::kOpen2, QStringLiteral("21"), QStringLiteral("12"), page::kName2, QStringLiteral("1"), 7, QStringLiteral("13"))
         + page::kBreak2 + page::kFinishSubmit + page::kBreak2;
}

QString listPage(exercise::PageRequest&)
{
    // The select's tag matches the option the test picks, and that pick is the one marked right.
    return QStringLiteral("第1题：7+1 <select name=answer1 tag=\">\"><option value=\"\"></option><option value=\">\">&gt;</option>"
                          "<option value=\"<\">&lt;</option><option value=\"=\">=</option></select> 6<br><br>")
         + page::kFinishSubmit + page::kBreak2;
}

QString radioPage(exercise::PageRequest&)
{
    // Only R2 carries tag=good, and R2 is the radio the test presses.
    return QStringLiteral("第1题：哪个数最大？<br><input type=radio name=R1 value=A tag=bad>A. 3 <input type=radio name=R2 value=B tag=good>B. 9 "
                          "<input type=radio name=R3 value=C tag=bad>C. 5 <input type=radio name=R4 value=D tag=bad>D. 1<br><br>"
                          "<input class=button name=finish type=button value=提交答案 tag=9最大>");
}

// Each kind is picked by the tag prefix "*" and a predicate accepting one code (97, 98 or 99). It
// also names its page function, marking rule and answer form, and the radio kind adds
// PageRadios::Choice.
const exercise::Kind kThrowAway[] = {
    {"throw-away text answers", u"*", [](long c) { return c == 97; }, textPage, Marking::PageFields, answer::kDecimals},
    {"throw-away list answers", u"*", [](long c) { return c == 98; }, listPage, Marking::PageFields, answer::kAsTheAnswer},
    {"throw-away radio answers", u"*", [](long c) { return c == 99; }, radioPage, Marking::GradeChoice, answer::kAsTheAnswer,
     exercise::PageRadios::Choice},
};

} // namespace

class ThrowAwayKindsTest : public QObject {
    Q_OBJECT
private slots:
    void drawnMarkedMedalledRecordedReopened_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("score");
        QTest::newRow("text") << 0 << "100";
        QTest::newRow("list") << 1 << "100";
        // A choice question scores its 5 points, never a medal.
        QTest::newRow("radio") << 2 << "5";
    }
    void drawnMarkedMedalledRecordedReopened()
    {
        QFETCH(int, kind);
        QFETCH(QString, score);
        // The added kind is held for the whole test, through the reopen step at the end.
        const exercise::AddedKind added(kThrowAway[kind]);
        Session s;
        s.state->tree.add(QString(), QStringLiteral("q9700"), QStringLiteral("试用"), 4, 4);
        // The tag is "*" plus 97+kind; kind 1 gives "*98", which only the list descriptor's
        // predicate accepts.
        s.state->tree.add(QStringLiteral("q9700"), QStringLiteral("q9701"), QStringLiteral("一种"), 1, 2).tag = QStringLiteral("*%1").arg(97 + kind);
        s.click(QStringLiteral("q9701"));
        QCOMPARE(s.state->exercise().kind(), &kThrowAway[kind]);

        dom::Node* answer = kind == 2 ? s.el(QStringLiteral("R2")) : s.el(QStringLiteral("answer1"));
        QVERIFY(answer);
        if (kind == 2) s.press(answer);
        else s.type(QStringLiteral("answer1"), kind == 0 ? QStringLiteral("13") : QStringLiteral(">"));
        s.press(answer);
        s.press(QStringLiteral("finish"));

        // The radio kind marks with full-width parentheses and the other kinds with ASCII ones.
        QVERIFY2(s.text().contains(kind == 2 ? QStringLiteral("（√）") : QStringLiteral("(√)")), qPrintable(s.text()));
        // A medal raises the "num" setting to 1; the radio kind never earns one, so the setting
        // stays empty.
        QCOMPARE(s.setting(QStringLiteral("num")), kind == 2 ? QString() : QStringLiteral("1"));
        QCOMPARE(html(s).contains(QStringLiteral("jb.gif")), kind != 2);
        QCOMPARE(s.history().size(), 1);
        QVERIFY(s.history().first().contains(QStringLiteral("__试用__一种__") + score + QStringLiteral("__")));

        // Button w14 shows the records list, whose link label joins the record's day, group text,
        // node text and score, followed by "分".
        s.state->onToolbarButton(QStringLiteral("w14"));
        const QString label = QStringLiteral("5月3日__试用__一种__") + score + QStringLiteral("分");
        // Depth-first search through every child for an <a> element whose text equals the label.
        std::function<dom::Node*(dom::Node*)> find = [&](dom::Node* n) -> dom::Node* {
            if (n->isElement() && n->localName() == QLatin1String("a") && n->innerText() == label) return n;
            for (const dom::NodePtr& c : n->children())
                if (dom::Node* f = find(c.get())) return f;
            return nullptr;
        };
        dom::Node* link = find(s.doc()->body());
        QVERIFY2(link, qPrintable(label));
        s.press(link);
        dom::Node* reopened = kind == 2 ? s.el(QStringLiteral("R2")) : s.el(QStringLiteral("answer1"));
        QVERIFY(reopened);
        if (kind == 2) QVERIFY(reopened->checked());
        else QCOMPARE(reopened->value(), kind == 0 ? QStringLiteral("13") : QStringLiteral(">"));
        // The reopened record shows the given answer, but no exercise is left open.
        QVERIFY(!s.state->exercise().open());
    }
};

QTEST_GUILESS_MAIN(ThrowAwayKindsTest)
#include "throwaway_kinds_test.moc"
