/*
 * Scenario tests that open generated pages through a Session, type answers, hand them in and check
 * the marks written behind the fields, the score line, the "num" setting and the history records.
 * problemsOf finds each problem's fields by probing three naming schemes by index, and markOf
 * reads the mark behind the right element for each scheme. Most tests follow the same order:
 * select a tab, click a tree key or show a page, type, press a field and then "finish", then read
 * the page and the session state. Each test builds its own Session, except
 * twentyFourCountIsTheWaysListed, which reuses one Session for forty draws.
 */
#include "fixtures/marking_pages/marking_pages_support.h"
#include "pages/puzzle_texts.h"

#include <QtTest>
#include <numeric>

using marking_pages_test::after;
using marking_pages_test::html;
using marking_pages_test::selectTab;
using marking_test::Session;

namespace {

// The answer fields of a generated page by kind: the field typed into first, the
// fields of problem i, and the one the mark stands behind.
struct Problem {
    // Field names in typing order: one for a plain answer, two for left/right or up/down rows.
    // fieldPages makes a problem wrong by overwriting only the first of them.
    QStringList fields;
    // The element whose following text is the mark. For up/down rows it is a separate "fenshupl"
    // note cell, not one of the answer fields.
    QString markedField;
};

// Probes indices 1, 2, … and, for each index, takes the first scheme whose opening field exists,
// in the order answer, answerleft, answerup. It stops at the first index with none of the three.
// For example, answer1 and answer2 present and answer3 absent give two single-field problems.
// Because the scheme is chosen per index, a page that mixes kinds is still listed.
QList<Problem> problemsOf(const Session& s)
{
    QList<Problem> out;
    // The loop has no upper bound. The break below, reached when an index has no field of any
    // scheme, is its only exit.
    for (int i = 1;; ++i) {
        const QString n = QString::number(i);
        if (s.el(QStringLiteral("answer") + n)) out.append({{QStringLiteral("answer") + n}, QStringLiteral("answer") + n});
        else if (s.el(QStringLiteral("answerleft") + n))
            out.append({{QStringLiteral("answerleft") + n, QStringLiteral("answerright") + n}, QStringLiteral("answerright") + n});
        else if (s.el(QStringLiteral("answerup") + n))
            out.append({{QStringLiteral("answerup") + n, QStringLiteral("answerdown") + n}, QStringLiteral("fenshupl") + n});
        else break;
    }
    // This list is empty when answer1, answerleft1 and answerup1 are all absent. fieldPages fails
    // the row in that case.
    return out;
}

// The mark of a problem: the text behind its last field, or the text of a fraction
// row's note cell without the blanks that open it.
QString markOf(const Session& s, const Problem& p)
{
    // n is null when the page has no such element. Both branches below handle that.
    const dom::Node* n = s.el(p.markedField);
    // For plain and left/right fields, the mark is whatever after() finds directly behind the
    // field.
    if (!p.markedField.startsWith(QLatin1String("fenshupl"))) return after(n);
    QString text = n ? n->innerText() : QString();
    while (!text.isEmpty() && (text[0] == QChar(0x00A0) || text[0] == QLatin1Char(' '))) text.remove(0, 1);
    return text;
}

// Selects the tab, requires the tree to hold key (the failure message names the key), then clicks
// it to draw the page.
void open(Session& s, const QString& tab, const QString& key)
{
    selectTab(s, tab);
    QVERIFY2(s.state->tree.item(key), qPrintable(key));
    s.click(key);
}

// Binds "finish" with a click into the page, then hands it in.
void handIn(Session& s, const QString& firstField)
{
    // The field is pressed before the button. When firstField is "finish" itself, as in the answer
    // pages, the button is pressed twice.
    s.press(firstField);
    s.press(QStringLiteral("finish"));
}

// Builds the markup an answer page is expected to carry. Blanks become &nbsp; and CRLF becomes
// <br>, then the text is wrapped in h2 and followed by "<br>思考用时". For example, "a b" gives
// "<h2>a&nbsp;b</h2><br>思考用时". Because blanks are replaced first, the inserted <br> and &nbsp; are
// left alone.
QString shownAnswer(QString answer)
{
    answer.replace(QStringLiteral(" "), QStringLiteral("&nbsp;"));
    answer.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    return QStringLiteral("<h2>") + answer + QStringLiteral("</h2><br>思考用时");
}

} // namespace

// QtTest runs each private slot as a test. A slot named foo_data supplies the rows that foo reads
// with QFETCH.
class MarkingRemainingKindsTest : public QObject {
    Q_OBJECT
private slots:
    // Rows name the tab, the tree key and the mark template for a wrong first problem. Two-field
    // kinds use both %1 and %2.
    void fieldPages_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("wrongMark"); // for a wrong first problem; %1/%2 are its tags
        QTest::newRow("unit conversion") << "同步教学" << "q8794601" << "(×，正确答案：%1)";
        QTest::newRow("money") << "时间转换" << "q7899701" << "(×，正确答案：%1)";
        QTest::newRow("money in two fields") << "时间转换" << "q7899702" << "(×，正确答案：%1元%2角)";
        QTest::newRow("durations in two fields") << "时间转换" << "q7234701" << "(×，正确答案：%1小时%2分)";
        QTest::newRow("interest") << "约数和倍数" << "q7537501" << "(×，正确答案：%1)";
        QTest::newRow("squares") << "规律运算" << "q7598901" << "(×，正确答案：%1)";
        QTest::newRow("interval") << "时间转换" << "q7797701" << "(×，正确答案：%1)";
        QTest::newRow("equation") << "四则运算" << "q79681" << "(×，正确答案：%1)";
        QTest::newRow("fraction") << "分数和比例" << "q5002" << "(×，正确答案：%1/%2)";
        QTest::newRow("complex fraction paper") << "分数和比例" << "q5027" << "(×，正确答案：%1)";
        QTest::newRow("expression") << "四则运算" << "q9002" << "(×，正确答案：%1)";
        QTest::newRow("remainder") << "规律运算" << "q7597501" << "(×，正确答案：%1)";
        QTest::newRow("fraction to decimal") << "分数和比例" << "q7697601" << "(×，正确答案：%1)";
    }
    // All right: 100, the medal and a record; one problem wrong: its mark shows the
    // right answer and the score drops by one problem's points.
    void fieldPages()
    {
        QFETCH(QString, tab);
        QFETCH(QString, key);
        QFETCH(QString, wrongMark);
        // Each row runs twice, each time in a fresh Session: once with every field typed from its
        // tag, once with the first field spoiled.
        for (const bool allRight : {true, false}) {
            Session s;
            open(s, tab, key);
            const QList<Problem> problems = problemsOf(s);
            QVERIFY2(!problems.isEmpty(), qPrintable(key));
            for (const Problem& p : problems)
                for (const QString& f : p.fields) s.type(f, s.el(f)->tag());
            const Problem& first = problems.first();
            // Only the first field of problem 1 is replaced. In a two-field problem the second
            // half stays right, yet the whole problem is expected wrong.
            if (!allRight) s.type(first.fields.first(), QStringLiteral("x"));
            handIn(s, first.fields.first());

            // points is one problem's share, rounded. With n = 10 it is 10 and the wrong run
            // expects 90. With n = 3 it is qRound(33.3) = 33 and the wrong run expects 66, not 67.
            const int n = static_cast<int>(problems.size());
            const int points = qRound(100.0 / n);
            // Both runs must leave exactly one record and close the exercise, whether scored 100
            // or not.
            QCOMPARE(s.history().size(), 1);
            QVERIFY(!s.state->exercise().open());
            if (allRight) {
                QVERIFY2(html(s).contains(QStringLiteral("非常不错！你的得分是100分")), qPrintable(key));
                // A full score writes "num" as "1". The wrong run below must leave it empty.
                QCOMPARE(s.setting(QStringLiteral("num")), QStringLiteral("1"));
                QVERIFY(s.history().first().contains(QStringLiteral("__100")));
                for (const Problem& p : problems) QCOMPARE(markOf(s, p), QStringLiteral("(√)"));
            } else {
                // QString::arg fills the lowest-numbered marker, so the first call fills %1 with
                // the first field's tag and a second call, for two-field problems, fills %2 with
                // the last field's tag.
                QString expected = wrongMark.arg(s.el(first.fields.first())->tag());
                if (first.fields.size() > 1) expected = expected.arg(s.el(first.fields.last())->tag());
                QCOMPARE(markOf(s, first), expected);
                // Only the score value is checked here, preceded by <br>. The 100-point praise
                // text is checked only in the all-right branch.
                QVERIFY(html(s).contains(QStringLiteral("<br>你的得分是") + QString::number(points * (n - 1)) + QStringLiteral("分")));
                QCOMPARE(s.setting(QStringLiteral("num")), QString());
            }
        }
    }

    // The word problems of 求最大公约数 show their worked solutions, unscored.
    void gcdWordProblemsShowTheirSolutions_data()
    {
        // solution is a substring the handed-in page must contain, already in its page form with
        // &nbsp; and <br>.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("solution");
        QTest::newRow("copper wire") << "q7005" << QStringLiteral("<h2>每段最长是24、18和30的最大公约数：6米。<br>一共可以截成：24÷6&nbsp;+&nbsp;18÷6&nbsp;+&nbsp;30÷6&nbsp;=&nbsp;4&nbsp;+&nbsp;3&nbsp;+&nbsp;5&nbsp;=&nbsp;12（段）。</h2>");
        QTest::newRow("square plots") << "q7006" << QStringLiteral("<h2>正方形的边长最长是60和36的最大公约数：12米。<br>能分成：(60÷12)×(36÷12)&nbsp;=&nbsp;5×3&nbsp;=&nbsp;15（个）。</h2>");
    }
    // The page is opened, and "finish" is pressed twice through handIn. History still holds one
    // record, so the second press adds none.
    void gcdWordProblemsShowTheirSolutions()
    {
        QFETCH(QString, key);
        QFETCH(QString, solution);
        Session s;
        open(s, QStringLiteral("约数和倍数"), key);
        QVERIFY(s.el(QStringLiteral("finish")));
        handIn(s, QStringLiteral("finish"));
        const QString page = html(s);
        // On failure, the last 300 characters of the page are printed, where the solution would
        // stand.
        QVERIFY2(page.contains(solution), qPrintable(page.right(300)));
        QVERIFY(!page.contains(QStringLiteral("你的得分是")));
        QCOMPARE(s.history().size(), 1);
        // The page is unscored, yet its record still carries "__0".
        QVERIFY(s.history().first().contains(QStringLiteral("__0")));
    }

    // clicks lists the tree keys clicked in order. An empty answerStart tells the test to derive
    // the expected text from lcmWorkedExamples.
    void shownAnswers_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("answerStart");
        QTest::newRow("time questions") << "时间转换" << QStringList{"q78"} << shownAnswer(QStringLiteral("2年级答案："));
        QTest::newRow("first teaser") << "智力题" << QStringList{"q511"} << shownAnswer(PuzzleAnswer(11));
        QTest::newRow("last teaser") << "智力题" << QStringList{"q578"} << shownAnswer(PuzzleAnswer(78));
        // Two clicks reach this worked example. Its expected text is built in the test from the
        // program's own example texts.
        QTest::newRow("lcm example") << "约数和倍数" << QStringList{"q8005", "q8005002"} << QString();
    }
    // The 查看答案 pages show the answer the program holds behind the button.
    void shownAnswers()
    {
        QFETCH(QString, tab);
        QFETCH(QStringList, clicks);
        QFETCH(QString, answerStart);
        Session s;
        selectTab(s, tab);
        for (const QString& k : clicks) {
            QVERIFY2(s.state->tree.item(k), qPrintable(k));
            s.click(k);
        }
        if (answerStart.isEmpty()) { // a worked example: the part after its "答案="
            // value(1) returns an empty string when the list holds fewer than two entries. The
            // contains check then fails instead of indexing past the end.
            const QString entry = s.state->texts.lcmWorkedExamples.value(1);
            QVERIFY(entry.contains(QStringLiteral("答案=")));
            // The shown answer is everything after "答案=", which is 3 characters, hence + 3.
            answerStart = shownAnswer(entry.mid(entry.indexOf(QStringLiteral("答案=")) + 3));
        }
        // 37 ticks make the elapsed time that the "思考用时37秒！" check below expects.
        for (int i = 0; i < 37; ++i) s.state->exercise().tick();
        handIn(s, QStringLiteral("finish"));
        const QString page = html(s);
        const qsizetype button = page.indexOf(QStringLiteral("name=\"finish\""));
        // Only the part before "</h2>" is searched, because the time that follows "思考用时" is
        // checked separately. Both positions are -1 when absent, so requiring button >= 0 and
        // shown > button also proves the answer was found.
        const qsizetype shown = page.indexOf(answerStart.left(answerStart.indexOf(QStringLiteral("</h2>"))));
        QVERIFY2(shown > button && button >= 0, qPrintable(page.right(400)));
        QVERIFY(page.contains(QStringLiteral("思考用时37秒！")));
        // Pages of shown answers are not scored.
        QVERIFY(!page.contains(QStringLiteral("你的得分是")));
        QCOMPARE(s.history().size(), 1);
    }

    // A geometry text keyed "q5801" to "q5808" shows its answer as well.
    void geometryTextAnswer()
    {
        Session s;
        // The item is added to the tree directly with tag "?803", so the page is reached by a
        // click without selecting a tab.
        s.state->tree.add(QString(), QStringLiteral("q5803"), QStringLiteral("几何填空"), 1, 2).tag = QStringLiteral("?803");
        s.click(QStringLiteral("q5803"));
        QVERIFY(s.el(QStringLiteral("finish")));
        handIn(s, QStringLiteral("finish"));
        // The answer is expected to start with "<h2>12。".
        QVERIFY(html(s).contains(QStringLiteral("<h2>12。")));
    }

    // Each row deals four cards, types one expression and says whether it must be accepted.
    void twentyFour_data()
    {
        QTest::addColumn<QStringList>("cards");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        const QStringList c1234{"1", "2", "3", "4"}, c3388{"3", "3", "8", "8"};
        QTest::newRow("the listed way") << c1234 << "((1+2+3)*4)" << true;
        QTest::newRow("another way") << c1234 << "4*3*2*1" << true;
        QTest::newRow("blanks and school signs") << c1234 << "4 × 3 × 2 ÷ 1" << true;
        // 8/(3-8/3) = 8/(1/3) = 24. The intermediate value is a fraction, so the check must not
        // round or truncate along the way.
        QTest::newRow("fraction on the way") << c3388 << "8/(3-8/3)" << true;
        QTest::newRow("card left out") << c1234 << "4*3*2" << false;
        QTest::newRow("card used twice") << c1234 << "4*3*2*1*1" << false;
        // The value is 24, but 12 is not a dealt card.
        QTest::newRow("number not dealt") << c1234 << "12*2*1+3-3" << false;
        // The value is 24 (-1 + 24 + 1), yet the expression is rejected for its leading minus.
        QTest::newRow("sign in front") << c1234 << "-1+2*3*4+1" << false;
        QTest::newRow("not 24") << c1234 << "1+2+3+4" << false;
        QTest::newRow("other operators") << c1234 << "4^2+3*2+1" << false;
        QTest::newRow("empty") << c1234 << "" << false;
        QTest::newRow("broken") << c1234 << "(1+2+3*4" << false;
        // A Chinese input method types the signs full width.
        QTest::newRow("full-width plus") << c1234 << "（1＋2＋3）×4" << true;
        QTest::newRow("full-width minus") << c3388 << "8÷（3－8÷3）" << true;
        QTest::newRow("full-width star and slash") << c3388 << "8／（3－8／3）" << true;
        QTest::newRow("full-width times") << c1234 << "4＊3＊2＊1" << true;
        QTest::newRow("full-width minus in front") << c1234 << "－1＋2×3×4＋1" << false;
        QTest::newRow("full-width but not 24") << c1234 << "1＋2＋3＋4" << false;
    }
    // Any expression of the four cards making 24 is right; nothing is scored.
    void twentyFour()
    {
        QFETCH(QStringList, cards);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        Session s;
        selectTab(s, QStringLiteral("数学游戏"));
        // One field, whose tag ((1+2+3)*4) is the listed way. It is followed by the shared submit
        // button and break markup.
        s.show(QStringLiteral("q61"), QStringLiteral("1：<input class=text name=answer1 type=text size=27 tag=((1+2+3)*4)><br>")
                                          + page::kFinishSubmit + page::kBreak2);
        // The row's cards are written after the page is shown, so the check uses them rather than
        // any dealt ones.
        for (int i = 0; i < 4; ++i) s.state->twentyFour.cards[static_cast<size_t>(i)] = cards[i];
        s.type(QStringLiteral("answer1"), typed);
        handIn(s, QStringLiteral("answer1"));
        // An empty field is no wrong answer; a wrong one shows the listed way as a pupil writes it.
        const QString mark = typed.isEmpty() ? QString() : right ? QStringLiteral("(√)") : QStringLiteral("(×，正确答案：(1+2+3)×4)");
        QCOMPARE(after(s.el(QStringLiteral("answer1"))), mark);
        QVERIFY(!html(s).contains(QStringLiteral("得分")));
        QCOMPARE(s.history().size(), 1);
        QVERIFY(s.history().first().contains(QStringLiteral("__0")));
    }

    // Cards 7 1 3 7: four fields for one way with its operands swapped. One field right
    // and the rest empty is a right page; a way counts once however many fields hold it,
    // and the way is shown once, as a pupil writes it. The verdict says what it counted.
    void twentyFourOneWayInFourFields_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("one right, three empty")
            << QStringList{"（7－1）×（7－3）＝24", "", "", ""} << QStringList{"(√)", "", "", ""} << "（√）你找到了1种方法！";
        QTest::newRow("one way written twice")
            << QStringList{"(7-1)*(7-3)", "", "(7-3)×(7-1)", ""} << QStringList{"(√)", "", "(和第1个算式重复)", ""} << "（√）你找到了1种方法！";
        QTest::newRow("one way in four fields")
            << QStringList{"(7-1)*(7-3)", "(7-1)*(7-3)", "(7-1)*(7-3)", "(7-1)*(7-3)"}
            << QStringList{"(√)", "(和第1个算式重复)", "(和第1个算式重复)", "(和第1个算式重复)"} << "（√）你找到了1种方法！";
        QTest::newRow("one right, one wrong")
            << QStringList{"(7-1)×(7-3)", "7×3+1+7", "", ""} << QStringList{"(√)", "(×，正确答案：(7-1)×(7-3))", "", ""}
            << "（×）有1个算式不对，你找到了1种方法。";
        QTest::newRow("only wrong") << QStringList{"7×3+1+7", "", "", ""} << QStringList{"(×，正确答案：(7-3)×(7-1))", "", "", ""}
                                    << "（×）有1个算式不对。";
        QTest::newRow("all empty") << QStringList{"", "", "", ""} << QStringList{"", "", "", ""} << "（×）你还没有写算式。";
    }
    void twentyFourOneWayInFourFields()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, marks);
        QFETCH(QString, verdict);
        Session s;
        selectTab(s, QStringLiteral("数学游戏"));
        // The tags alternate operand order. A wrong field's mark shows its own tag's way: field 2
        // shows "(7-1)×(7-3)", while field 1 shows "(7-3)×(7-1)".
        const QStringList tags{"((7-3)*(7-1))", "((7-1)*(7-3))", "((7-3)*(7-1))", "((7-1)*(7-3))"};
        QString page;
        // Both %1 markers in the template are filled with i + 1, giving fields answer1 to answer4.
        for (int i = 0; i < tags.size(); ++i)
            page += QStringLiteral("%1：<input class=text name=answer%1 type=text size=27 tag=%2><br>").arg(i + 1).arg(tags[i]);
        s.show(QStringLiteral("q61"), page + page::kFinishSubmit + page::kBreak2);
        s.state->twentyFour.cards = {QStringLiteral("7"), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("7")};
        for (int i = 0; i < typed.size(); ++i) s.type(QStringLiteral("answer%1").arg(i + 1), typed[i]);
        // Unlike handIn, "finish" is pressed with no prior press into a field.
        s.press(QStringLiteral("finish"));
        for (int i = 0; i < marks.size(); ++i) QCOMPARE(after(s.el(QStringLiteral("answer%1").arg(i + 1))), marks[i]);
        // The list after the verdict holds the way once, in the first tag's order, although four
        // fields carry it.
        QVERIFY2(html(s).contains(QStringLiteral("<br><br>") + verdict + QStringLiteral("<br><br>算出24的方法：<br>(7-3)×(7-1)＝24")), qPrintable(html(s)));
        // The verdict sign is never followed directly by <br>, so every verdict carries its text.
        QVERIFY(!html(s).contains(QStringLiteral("（×）<br>")) && !html(s).contains(QStringLiteral("（√）<br>")));
        QVERIFY(!html(s).contains(QStringLiteral("得分")));
    }

    // The page as drawn says as many ways as it lists after 提交答案, a field for each.
    void twentyFourCountIsTheWaysListed()
    {
        // A single Session is reused. Each seeded open draws a new page over the previous one.
        Session s;
        for (int seed = 1; seed <= 40; ++seed) {
            // Seeds 1 to 40 make the forty deals repeatable.
            s.state->rnd.seed(seed);
            open(s, QStringLiteral("数学游戏"), QStringLiteral("q61"));
            const QRegularExpression said(QStringLiteral("一共有(\\d+)种答案"));
            const auto m = said.match(s.text());
            QVERIFY2(m.hasMatch(), qPrintable(s.text()));
            // Counts answer1, answer2, … up to the first missing field.
            int fields = 0;
            while (s.el(QStringLiteral("answer%1").arg(fields + 1))) ++fields;
            handIn(s, QStringLiteral("answer1"));
            // The text after the first "算出24的方法：<br>" heading. It is empty if the heading is
            // missing, and the count below then fails.
            const QString listed = html(s).section(QStringLiteral("算出24的方法：<br>"), 1);
            QCOMPARE(m.captured(1).toInt(), fields);
            QCOMPARE(int(listed.count(QStringLiteral("＝24"))), fields);
        }
    }

    // A decimal written as a fraction is the same wrong form on a drill and on a term paper
    // whose page asks for no fractions, and the mark says that a decimal was asked.
    void theKindsFormsReachTheComparison_data()
    {
        // mark may hold %1, which is filled with the field's decimal tag.
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("mark");
        QTest::newRow("unit conversion") << "同步教学" << "q8794605" << "(×，要填小数：%1)";
        QTest::newRow("term paper") << "各年级试卷" << "q2016" << "(×，要填小数：%1)";
    }
    void theKindsFormsReachTheComparison()
    {
        QFETCH(QString, tab);
        QFETCH(QString, key);
        QFETCH(QString, mark);
        Session s;
        open(s, tab, key);
        // The first field whose answer is a decimal, typed as a fraction in lowest terms.
        dom::Node* field = nullptr;
        // Stops at the first field whose tag holds a '.', or at the first missing answerN. If
        // neither loop end finds a decimal, the QVERIFY fails.
        for (int i = 1; !field && s.el(QStringLiteral("answer%1").arg(i)); ++i)
            if (s.el(QStringLiteral("answer%1").arg(i))->tag().contains(QLatin1Char('.'))) field = s.el(QStringLiteral("answer%1").arg(i));
        QVERIFY(field);
        const QString tag = field->tag();
        // For tag "0.25", size 4 and the dot at 1 give 2 places, so den = 100. Removing the dot
        // gives "025" = 25, the gcd is 25, and "1/4" is written.
        const qsizetype places = tag.size() - tag.indexOf(QLatin1Char('.')) - 1;
        qint64 den = 1;
        for (qsizetype k = 0; k < places; ++k) den *= 10;
        const qint64 num = QString(tag).remove(QLatin1Char('.')).toLongLong();
        const qint64 g = std::gcd(num, den);
        // The fraction is written into the node's value directly rather than through s.type.
        field->setValueFromView(QString::number(num / g) + QLatin1Char('/') + QString::number(den / g));
        handIn(s, QStringLiteral("answer1"));
        // The template is used as it stands when it has no %1.
        QCOMPARE(after(field), mark.contains(QStringLiteral("%1")) ? mark.arg(tag) : mark);
    }

    // The 24-point page as drawn: its listed ways are all right.
    void twentyFourDrawn()
    {
        Session s;
        open(s, QStringLiteral("数学游戏"), QStringLiteral("q61"));
        int fields = 0;
        // Counts the fields and types each one's own tag in the same pass. The loop ends at the
        // first missing answerN.
        for (; s.el(QStringLiteral("answer%1").arg(fields + 1)); ++fields)
            s.type(QStringLiteral("answer%1").arg(fields + 1), s.el(QStringLiteral("answer%1").arg(fields + 1))->tag());
        QVERIFY(fields > 0);
        handIn(s, QStringLiteral("answer1"));
        for (int i = 1; i <= fields; ++i) QCOMPARE(after(s.el(QStringLiteral("answer%1").arg(i))), QStringLiteral("(√)"));
    }
};

// Builds main() on a QCoreApplication, with no GUI, and runs every private slot.
QTEST_GUILESS_MAIN(MarkingRemainingKindsTest)
#include "marking_remaining_kinds_test.moc"
