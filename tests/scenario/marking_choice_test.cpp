#include "fixtures/marking_pages/marking_pages_support.h"

#include <QtTest>

using marking_pages_test::html;
using marking_pages_test::Session;

namespace {
const QString kRight = QStringLiteral("<br><br>（√）<br><br>答案解释：<br><br>");
const QString kWrong = QStringLiteral("<br><br>（×）<br><br>正确答案及解释：<br><br>");
const QString kAlone = QStringLiteral("<br><br>正确答案及解释：<br><br>");

struct ChoiceList {
    QString tab, key, parentText;
};

ChoiceList listOf(const QString& kind)
{
    if (kind == QLatin1String("geometry")) return {QStringLiteral("应用题"), QStringLiteral("q5800001"), QStringLiteral("几何应用题")};
    if (kind == QLatin1String("grade")) return {QStringLiteral("应用题"), QStringLiteral("q558502001"), QStringLiteral("五年级")};
    return {QStringLiteral("学习奥数"), QStringLiteral("q66788001"), QStringLiteral("奥数题详解")};
}

// What follows the finish button in the marked page.
QString notes(const Session& s)
{
    const QString body = html(s);
    const qsizetype at = body.indexOf(QStringLiteral("name=\"finish\""));
    return at < 0 ? QString() : body.mid(body.indexOf(QLatin1Char('>'), at) + 1);
}
} // namespace

class MarkingChoiceTest : public QObject {
    Q_OBJECT
private slots:
    // Radio or field, on each of the three lists; "R3" is the right radio, "12" the answer.
    void verdicts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("radio");   // released radio on a choice question; "" for none
        QTest::addColumn<bool>("fillIn");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<int>("score");
        QTest::newRow("geometry, right radio") << "geometry" << "R3" << false << "" << kRight << 5;
        QTest::newRow("geometry, wrong radio") << "geometry" << "R1" << false << "" << kWrong << 0;
        QTest::newRow("geometry, tag Good is not good") << "geometry" << "R2" << false << "" << kWrong << 0;
        QTest::newRow("geometry, no radio") << "geometry" << "" << false << "" << kWrong << 0;
        QTest::newRow("geometry, fill-in right") << "geometry" << "" << true << "12" << kRight << 5;
        QTest::newRow("geometry, fill-in empty") << "geometry" << "" << true << "" << kAlone << 0;
        QTest::newRow("grade, right radio") << "grade" << "R3" << false << "" << kRight << 5;
        QTest::newRow("grade, wrong radio") << "grade" << "R4" << false << "" << kWrong << 0;
        QTest::newRow("grade, fill-in right") << "grade" << "" << true << "12" << kRight << 5;
        QTest::newRow("grade, fill-in wrong") << "grade" << "" << true << "13" << kWrong << 0;
        QTest::newRow("grade, fill-in full width with a blank") << "grade" << "" << true << "１２ " << kRight << 5;
        QTest::newRow("grade, fill-in empty") << "grade" << "" << true << "" << kAlone << 0;
        QTest::newRow("grade, fill-in after a radio") << "grade" << "R3" << true << "" << kAlone << 0;
        QTest::newRow("olympiad, right radio") << "olympiad" << "R3" << false << "" << kRight << 0;
        QTest::newRow("olympiad, fill-in right") << "olympiad" << "" << true << "12" << kRight << 0;
        QTest::newRow("olympiad, fill-in wrong") << "olympiad" << "" << true << "13" << kWrong << 0;
        QTest::newRow("olympiad, fill-in empty") << "olympiad" << "" << true << "" << kAlone << 0;
    }
    void verdicts()
    {
        QFETCH(QString, kind);
        QFETCH(QString, radio);
        QFETCH(bool, fillIn);
        QFETCH(QString, typed);
        QFETCH(QString, verdict);
        QFETCH(int, score);
        const ChoiceList list = listOf(kind);
        Session s;
        s.state->choice.fieldEmpty = true; // left over from an earlier page
        marking_pages_test::selectTab(s, list.tab);
        marking_pages_test::openChoicePage(s, list.key,
                                      marking_pages_test::choicePage(fillIn ? QString() : QStringLiteral("D"), QStringLiteral("12"),
                                                                QStringLiteral("长×宽=面积")));
        if (!radio.isEmpty()) s.press(radio);
        if (fillIn) s.type(QStringLiteral("answer"), typed);
        s.press(QStringLiteral("answer")); // binds "finish"
        QVERIFY(notes(s).isEmpty());
        s.press(QStringLiteral("finish"));
        QCOMPARE(notes(s), verdict + QStringLiteral("长×宽=面积"));
        QVERIFY(!s.text().contains(QStringLiteral("得分")));
        QVERIFY(!s.state->choice.byRadio);
        // A fill-in question judged by its field leaves the radio's flag for the node click to clear.
        QCOMPARE(s.state->choice.right, fillIn && radio == QLatin1String("R3"));
        QVERIFY(!s.state->exercise().open());
        QCOMPARE(s.history().size(), 1);
        QVERIFY2(s.history().first().contains(QStringLiteral("__%1__第1题__%2__").arg(list.parentText).arg(score)),
                 qPrintable(s.history().first()));
    }

    // A question of two parts has a field per part: each is marked, and the question is
    // right only when both are.
    void twoPartQuestion_data()
    {
        QTest::addColumn<QString>("first"); // the fields' names
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("cars");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("marks");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<int>("score");
        for (const auto& [a, b] : {std::pair{QStringLiteral("answer1"), QStringLiteral("answer2")}, std::pair{QStringLiteral("answer"), QStringLiteral("answer")},
                                 std::pair{QStringLiteral("answer"), QStringLiteral("answer2")}}) {
            const QByteArray names = (a + QLatin1Char('/') + b).toUtf8();
            QTest::addRow("%s: both right", names.constData()) << a << b << "4" << "20" << "(√)(√)" << kRight << 5;
            QTest::addRow("%s: units and full width", names.constData()) << a << b << " 4辆" << "２０人" << "(√)(√)" << kRight << 5;
            QTest::addRow("%s: the second part wrong", names.constData()) << a << b << "4" << "5" << "(√)(×，正确答案：20)" << kWrong << 0;
            QTest::addRow("%s: the second part empty", names.constData()) << a << b << "4" << "" << "(√)(×，正确答案：20)" << kWrong << 0;
            QTest::addRow("%s: both empty", names.constData()) << a << b << "" << "" << "" << kAlone << 0;
        }
    }
    void twoPartQuestion()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, cars);
        QFETCH(QString, left);
        QFETCH(QString, marks);
        QFETCH(QString, verdict);
        QFETCH(int, score);
        Session s;
        marking_pages_test::selectTab(s, QStringLiteral("应用题"));
        marking_pages_test::openChoicePage(s, QStringLiteral("q558502019"), marking_pages_test::twoPartQuestionPage(first, second));
        s.type(first, cars, 1);
        s.type(second, left, first == second ? 2 : 1);
        s.press(QStringLiteral("finish"));
        const dom::Node* f1 = s.el(first, 1);
        const dom::Node* f2 = s.el(second, first == second ? 2 : 1);
        QCOMPARE(marking_pages_test::after(f1) + marking_pages_test::after(f2), marks.isEmpty() ? QStringLiteral("辆车，还剩人。") : marks);
        QCOMPARE(notes(s), verdict + QStringLiteral("200÷45=4……20"));
        QVERIFY2(s.history().first().contains(QStringLiteral("__五年级__第19题__%1__").arg(score)), qPrintable(s.history().first()));
    }

    // Each list writes its explanation with its own escapes, replaced in a fixed order.
    void explanationEscapes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("shown");
        QTest::newRow("geometry") << "geometry" << QStringLiteral("先算面积：\r\n4×3=12[br][br][img src=tu1.gif]]]]]]一个[br]")
                                  << QStringLiteral("先算面积：<br><br>4×3=12<br><br><img src=\"tu1.gif\">一个[br]");
        QTest::newRow("grade") << "grade" << QStringLiteral("列式 4×3=12\r\n见图yyt12.gif 完")
                               << QStringLiteral("列式&nbsp;4×3=12<br><br>见图<img src=\"yyt12.gif\">&nbsp;完");
        QTest::newRow("olympiad") << "olympiad" << QStringLiteral("第一步[br][br]第二步 [img src=a.gif]]]]]]]")
                                  << QStringLiteral("第一步<br><br>第二步 <img src=\"a.gif\">]");
    }
    void explanationEscapes()
    {
        QFETCH(QString, kind);
        QFETCH(QString, raw);
        QFETCH(QString, shown);
        const ChoiceList list = listOf(kind);
        Session s;
        marking_pages_test::selectTab(s, list.tab);
        marking_pages_test::openChoicePage(s, list.key, marking_pages_test::choicePage(QStringLiteral("D"), QStringLiteral("12"), raw));
        s.press(QStringLiteral("R3"));
        s.press(QStringLiteral("finish"));
        s.press(QStringLiteral("finish"));
        QCOMPARE(notes(s), kRight + shown);
    }

    // A keyboard press on "finish" has no mouse-down: the last radio released decides.
    void keyboardHandInKeepsTheRadio()
    {
        Session s;
        marking_pages_test::selectTab(s, QStringLiteral("应用题"));
        marking_pages_test::openChoicePage(s, QStringLiteral("q558501001"),
                                      marking_pages_test::choicePage(QString(), QStringLiteral("12"), QStringLiteral("解释")));
        s.press(QStringLiteral("R3")); // on a fill-in question the release still counts as a choice
        s.keyClick(QStringLiteral("finish"));
        QCOMPARE(notes(s), kRight + QStringLiteral("解释"));
        QVERIFY(s.history().first().contains(QStringLiteral("__四年级__第1题__5__")));
    }

    // Answered by keyboard alone: Space on a radio and Enter on the button are clicks
    // without a press of the mouse.
    void keyboardOnlyChoice_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("right radio") << "R3" << kRight;
        QTest::newRow("wrong radio") << "R1" << kWrong;
    }
    void keyboardOnlyChoice()
    {
        QFETCH(QString, radio);
        QFETCH(QString, verdict);
        Session s;
        marking_pages_test::selectTab(s, QStringLiteral("应用题"));
        marking_pages_test::openChoicePage(s, QStringLiteral("q558501001"),
                                      marking_pages_test::choicePage(QStringLiteral("D"), QStringLiteral("12"), QStringLiteral("解释")));
        s.keyClick(QStringLiteral("R2"));
        s.keyClick(radio);
        QVERIFY(s.el(radio)->checked());
        QVERIFY(!s.el(QStringLiteral("R2"))->checked());
        s.keyClick(QStringLiteral("finish"));
        QCOMPARE(notes(s), verdict + QStringLiteral("解释"));
    }

    // Pages that break the contract are handed in without a crash.
    void pagesMissingElements_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no radios, no field") << QStringLiteral("<p>题目</p><input type=button name=finish tag=解释>") << kAlone + "解释";
        QTest::newRow("finish without tag") << QStringLiteral("<input type=text name=answer tag=5><input type=button name=finish>")
                                            << kAlone;
    }
    void pagesMissingElements()
    {
        QFETCH(QString, page);
        QFETCH(QString, shown);
        Session s;
        marking_pages_test::selectTab(s, QStringLiteral("学习奥数"));
        marking_pages_test::openChoicePage(s, QStringLiteral("q66788001"), QStringLiteral("<meta charset=utf-8>") + page);
        s.press(QStringLiteral("finish"));
        s.press(QStringLiteral("finish"));
        QCOMPARE(notes(s), shown);
        QCOMPARE(s.history().size(), 1);
    }

    // Worked examples show the answer of their record and the seconds spent thinking.
    void workedExampleAnswers_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("shown");
        QTest::newRow("first example") << "q888870502" << QStringLiteral("<h2>12&nbsp;=&nbsp;2×2×3<br>所以是2、2、3</h2><br>思考用时37秒！");
        QTest::newRow("record without answer") << "q888870504" << QStringLiteral("<h2></h2><br>思考用时37秒！");
    }
    void workedExampleAnswers()
    {
        QFETCH(QString, key);
        QFETCH(QString, shown);
        Session s;
        marking_pages_test::writeData(s, QStringLiteral("zimu/fenjiezhiyinshu.txt"),
                                 QStringLiteral("例题\r\n【例一】把12分解质因数。\r\n答案=12 = 2×2×3\r\n所以是2、2、3【没有标题的记录"
                                                "【例三】没有答案的题目。"));
        marking_pages_test::selectTab(s, QStringLiteral("约数和倍数"));
        s.click(QStringLiteral("q8888705"));
        s.click(key);
        for (int t = 0; t < 37; ++t) s.state->stopwatch.fire();
        s.press(QStringLiteral("finish"));
        s.press(QStringLiteral("finish"));
        QCOMPARE(notes(s), shown + QStringLiteral("<br><br></font>"));
        QVERIFY(s.history().first().contains(QStringLiteral("__应用题__%1__0__").arg(s.state->tree.item(key)->text)));
    }

    // Brain-gym entries show the answer of their entry; "q59" + NNN names entry NNN - 1.
    void brainGymAnswers_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("shown");
        QTest::newRow("first entry") << "q59002" << QStringLiteral("<h2>3只</h2><br>思考用时5秒！");
        QTest::newRow("third entry") << "q59004" << QStringLiteral("<h2>先&nbsp;过河<br>再回来</h2><br>思考用时5秒！");
        QTest::newRow("beyond the entries") << "q59009" << QStringLiteral("<h2></h2><br>思考用时5秒！");
    }
    void brainGymAnswers()
    {
        QFETCH(QString, key);
        QFETCH(QString, shown);
        Session s;
        marking_pages_test::selectTab(s, QStringLiteral("智力题"));
        s.state->texts.loaded.brainGym = true;
        s.state->texts.brainGymEntries = QStringList{QStringLiteral("前言"), QStringLiteral("数猫】几只猫？答案=3只"), QStringLiteral("无题"),
                                              QStringLiteral("过河】怎么过河？答案=先 过河\r\n再回来")};
        if (!s.state->tree.item(key)) s.state->tree.add(QStringLiteral("q59"), key, QStringLiteral("智力体操题"), 1, 2).tag = QLatin1Char('?') + key.mid(1);
        s.show(key, QStringLiteral("<h1>题目</h1>") + page::kFinishShowBreak + page::kBreak2);
        for (int t = 0; t < 5; ++t) s.state->stopwatch.fire();
        s.press(QStringLiteral("finish"));
        s.press(QStringLiteral("finish"));
        QCOMPARE(notes(s), shown + QStringLiteral("<br><br></font>"));
        QVERIFY(!s.text().contains(QStringLiteral("得分")));
        QVERIFY(!s.state->exercise().open());
    }
};

QTEST_GUILESS_MAIN(MarkingChoiceTest)
#include "marking_choice_test.moc"
