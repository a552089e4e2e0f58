/*
 * Scenario tests for pages whose problems use an answerleft/answerright pair: times in two units
 * and factor pairs of a multiplication rhyme, plus a memory page and a lecture key. kindOf gives
 * the units a key's page writes behind its fields, and tabOf gives the tab that holds the key.
 * Tests either show a page built by twoFieldPage or draw one with a click, fill it with
 * answerPairs, press a field and then "finish", and read the marks, the score, session.awardCount,
 * the "第N个" settings, ui.shown and history. The time pages stay open after marking and can be
 * marked again. Rhyme pages and one-field pages close with a record.
 */
#include "fixtures/marking_pages/marking_pages_support.h"

#include <QtTest>

using marking_pages_test::after;
using marking_pages_test::html;
using marking_pages_test::Session;

namespace {
using Pair = std::pair<QString, QString>;

// leftUnit is written between the two fields. rightUnit follows the right field and is empty for
// multiplication.
struct TwoFieldCase {
    QString key;
    QString leftUnit, rightUnit;
};

// The kinds by key, with the units their pages write behind the fields.
TwoFieldCase kindOf(const QString& key)
{
    // q751 and q761 pair minutes with seconds, and q75 and q76 pair hours with minutes. Every
    // other key falls through to a multiplication pair with " × " between the fields and no unit
    // after them.
    if (key == QLatin1String("q751") || key == QLatin1String("q761")) return {key, QStringLiteral("分"), QStringLiteral("秒")};
    if (key == QLatin1String("q75") || key == QLatin1String("q76")) return {key, QStringLiteral("小时"), QStringLiteral("分")};
    return {key, QStringLiteral(" × "), QString()};
}

QString tabOf(const QString& key)
{
    // Keys starting with "q57429" belong to 数学游戏. Every other key is looked up under 时间转换.
    return key.startsWith(QLatin1String("q57429")) ? QStringLiteral("数学游戏") : QStringLiteral("时间转换");
}
} // namespace

class MarkingTwoFieldTest : public QObject {
    Q_OBJECT
private slots:
    // Exact marks of one problem; the rest of the page is answered right.
    void oneProblem_data()
    {
        // leftTag and rightTag are problem 1's expected answers, left and right are what is typed,
        // and score is the expected total.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("leftTag");
        QTest::addColumn<QString>("rightTag");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<int>("score");
        // The page holds ten problems of 10 points each, so one wrong problem gives 90.
        QTest::newRow("120 s right") << "q751" << "2" << "0" << "2" << "0" << "(√)" << 100;
        // An empty seconds field is wrong even though the expected value is 0, while "00" is
        // accepted for that same expected value.
        QTest::newRow("120 s, seconds empty") << "q751" << "2" << "0" << "2" << "" << "(×，正确答案：2分0秒)" << 90;
        QTest::newRow("120 s, seconds 00") << "q761" << "2" << "0" << "2" << "00" << "(√)" << 100;
        QTest::newRow("minutes wrong only") << "q751" << "16" << "39" << "15" << "39" << "(×，正确答案：16分39秒)" << 90;
        QTest::newRow("61 min") << "q75" << "1" << "1" << "1" << "1" << "(√)" << 100;
        QTest::newRow("9999 min, minutes wrong") << "q76" << "166" << "39" << "166" << "38" << "(×，正确答案：166小时39分)" << 90;
        QTest::newRow("blank after hours") << "q76" << "166" << "39" << "166 " << "39" << "(√)" << 100;
        QTest::newRow("factors right") << "q5742903" << "3" << "8" << "3" << "8" << "(√)" << 100;
        QTest::newRow("factors swapped") << "q5742903" << "3" << "8" << "8" << "3" << "(×，正确答案：3×8)" << 90;
        // Full-width digits and a leading blank are accepted.
        QTest::newRow("factors in full width") << "q5742903" << "3" << "8" << "３" << " ８" << "(√)" << 100;
        // A trailing unit is accepted only when it is this field's own unit.
        QTest::newRow("seconds in full width with the unit") << "q751" << "2" << "5" << "２" << "５秒" << "(√)" << 100;
        QTest::newRow("seconds with another unit") << "q751" << "2" << "5" << "2" << "5分" << "(×，正确答案：2分5秒)" << 90;
        // 4×6 is accepted for tags 3 and 8 because both pairs make 24.
        QTest::newRow("other factor pair of the rhyme") << "q5742903" << "3" << "8" << "4" << "6" << "(√)" << 100;
        // Tags holding < and & reach the mark text unchanged.
        QTest::newRow("markup in tags") << "q75" << "a<b" << "&c" << "" << "" << "(×，正确答案：a<b小时&c分)" << 90;
    }
    void oneProblem()
    {
        QFETCH(QString, key);
        QFETCH(QString, leftTag);
        QFETCH(QString, rightTag);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QString, mark);
        QFETCH(int, score);
        const TwoFieldCase kind = kindOf(key);
        // Problem 1 gets the row's tags. Nine filler problems follow with tags (i, i+7): (2,9),
        // (3,10) … (10,17).
        QList<Pair> tags{{leftTag, rightTag}};
        for (int i = 2; i <= 10; ++i) tags << Pair{QString::number(i), QString::number(i + 7)};
        Session s;
        marking_pages_test::selectTab(s, tabOf(key));
        s.show(key, marking_pages_test::twoFieldPage(tags, kind.leftUnit, kind.rightUnit));
        // Fills the page with its expected answers before problem 1 is overwritten, so only
        // problem 1 can lose points.
        marking_pages_test::answerPairs(s);
        s.type(QStringLiteral("answerleft1"), left);
        s.type(QStringLiteral("answerright1"), right);
        s.press(QStringLiteral("answerleft1"));
        s.press(QStringLiteral("finish"));
        // The mark stands between the right field and its unit; the left field has none.
        QCOMPARE(after(s.el(QStringLiteral("answerright1"))), mark);
        QCOMPARE(after(s.el(QStringLiteral("answerleft1"))), kind.leftUnit);
        // Each right problem adds one (√), so score / 10 is their count: 90 means 9.
        QCOMPARE(s.text().count(QStringLiteral("(√)")), score / 10);
        QVERIFY2(s.text().contains(QStringLiteral("你的得分是%1分").arg(score)), qPrintable(s.text()));
    }

    // Real pages of the generators, every problem right, at each problem count.
    void drawnPagesAllRight_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<long>("count");
        // Twelve rows: four keys times 10, 20 and 50 problems.
        for (const char* key : {"q751", "q761", "q75", "q76"})
            for (long n : {10L, 20L, 50L}) QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(key)).arg(n))) << QString::fromLatin1(key) << n;
    }
    void drawnPagesAllRight()
    {
        QFETCH(QString, key);
        QFETCH(long, count);
        Session s;
        marking_pages_test::selectTab(s, QStringLiteral("时间转换"));
        // The count is set before the click, so the drawn page has that many problems. The next
        // line checks that its last right field exists.
        s.state->options.problemCount = count;
        s.click(key);
        QVERIFY(s.el(QStringLiteral("answerright%1").arg(count)));
        marking_pages_test::answerPairs(s);
        // Twelve fires make the "用时12秒" in the result text.
        for (int t = 0; t < 12; ++t) s.state->stopwatch.fire();
        s.press(QStringLiteral("answerleft1"));
        s.press(QStringLiteral("finish"));
        QCOMPARE(s.text().count(QStringLiteral("(√)")), static_cast<int>(count));
        QVERIFY(html(s).contains(QStringLiteral("<br>非常不错！你的得分是100分，用时12秒！<br><img src=\"zimu\\jb.gif\">")));
        QCOMPARE(s.state->session.awardCount, 1L);
        // The part of "第1个" after the first "-->" must be the time text.
        QCOMPARE(s.setting(QStringLiteral("第1个")).section(QStringLiteral("-->"), 1, 1), QStringLiteral("用时12秒！"));
        // These kinds end the marking without a record: the page stays open.
        QVERIFY(s.state->exercise().open());
        // The stopwatch keeps running and no record is written, consistent with the page staying
        // open.
        QVERIFY(s.state->stopwatch.enabled());
        QVERIFY(s.history().isEmpty());
    }

    // The other pages of the tab have one field per problem and close with their record.
    void oneFieldTimePages_data()
    {
        QTest::addColumn<QString>("key");
        for (const char* key : {"q71", "q72", "q73", "q74", "q791", "q792"}) QTest::newRow(key) << QString::fromLatin1(key);
    }
    void oneFieldTimePages()
    {
        QFETCH(QString, key);
        Session s;
        marking_pages_test::selectTab(s, QStringLiteral("时间转换"));
        s.click(key);
        QVERIFY(s.el(QStringLiteral("answer1")));
        // Types each field's own tag, up to the first missing answerN.
        for (int i = 1; s.el(QStringLiteral("answer%1").arg(i)); ++i)
            s.type(QStringLiteral("answer%1").arg(i), s.el(QStringLiteral("answer%1").arg(i))->tag());
        s.press(QStringLiteral("answer1"));
        s.press(QStringLiteral("finish"));
        QVERIFY2(s.text().contains(QStringLiteral("非常不错！你的得分是100分")), qPrintable(s.text()));
        QVERIFY(!s.state->exercise().open());
        QCOMPARE(s.history().size(), 1);
    }

    // The page stays open, so every further click marks it again, newest first.
    void timePagesMarkAgainOnEveryClick()
    {
        Session s;
        marking_pages_test::selectTab(s, QStringLiteral("时间转换"));
        // Two problems. The second is typed 4 instead of 40, so the first marking scores 50 after
        // 0 seconds.
        s.show(QStringLiteral("q75"), marking_pages_test::twoFieldPage({{"1", "1"}, {"16", "40"}}, QStringLiteral("小时"), QStringLiteral("分")), 2);
        s.type(QStringLiteral("answerleft1"), QStringLiteral("1"));
        s.type(QStringLiteral("answerright1"), QStringLiteral("1"));
        s.type(QStringLiteral("answerleft2"), QStringLiteral("16"));
        s.type(QStringLiteral("answerright2"), QStringLiteral("4"));
        s.press(QStringLiteral("answerleft1"));
        s.press(QStringLiteral("finish"));
        // One fire, so the second marking reports 1 second.
        s.state->stopwatch.fire();
        s.type(QStringLiteral("answerright2"), QStringLiteral("40"));
        s.press(QStringLiteral("finish"));
        // Each marking adds its mark behind the right field, newest first. The second problem
        // reads "(√)" from the second marking, then the first marking's wrong mark, then its unit.
        QVERIFY2(s.text().contains(QStringLiteral("(√)(×，正确答案：16小时40分)分")), qPrintable(s.text()));
        // The first marks showed the right answer: full marks now earn no medal.
        QVERIFY(html(s).contains(QStringLiteral("tag=\"十\"><br>你的得分是100分，用时1秒！<br>答案已经显示过了，这次不能得奖牌。<br>你的得分是50分，用时0秒！")));
        QCOMPARE(s.state->session.awardCount, 0L);
        // A third click marks again, and still earns no medal and no upload question.
        s.press(QStringLiteral("finish"));
        QCOMPARE(s.state->session.awardCount, 0L);
        // ui.shown stays empty.
        QCOMPARE(s.ui.shown.size(), 0);
        QVERIFY(s.history().isEmpty());
    }

    // Full marks clicked again and again: one medal and one upload question per page;
    // the next page drawn earns its own.
    void timePagesEarnOneMedalEach_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("clicks");
        // Eight rows: four keys, each with 2 and 5 presses of the button.
        for (const char* key : {"q751", "q761", "q75", "q76"})
            for (int n : {2, 5}) QTest::addRow("%s, %d clicks", key, n) << QString::fromLatin1(key) << n;
    }
    void timePagesEarnOneMedalEach()
    {
        QFETCH(QString, key);
        QFETCH(int, clicks);
        Session s;
        marking_pages_test::selectTab(s, QStringLiteral("时间转换"));
        // page is a long so it compares directly with awardCount.
        for (long page = 1; page <= 2; ++page) {
            s.click(key);
            marking_pages_test::answerPairs(s);
            s.press(QStringLiteral("answerleft1"));
            for (int i = 0; i < clicks; ++i) s.press(QStringLiteral("finish"));
            // However many presses, each page adds exactly one award, one entry to ui.shown and
            // one "第N个" setting, and the next slot stays empty.
            QCOMPARE(s.state->session.awardCount, page);
            QCOMPARE(s.ui.shown.size(), static_cast<int>(page));
            QVERIFY(s.setting(QStringLiteral("第%1个").arg(page)).contains(QStringLiteral("用时")));
            QVERIFY(s.setting(QStringLiteral("第%1个").arg(page + 1)).isEmpty());
        }
    }

    // The page on screen decides the count, as for the one-field pages.
    void timePageIsMarkedAsDrawn_data()
    {
        // drawn is the count when the page is drawn. atClick is set just before marking and must
        // not matter.
        QTest::addColumn<long>("drawn");
        QTest::addColumn<long>("atClick");
        QTest::newRow("20 drawn, 10 at click") << 20L << 10L;
        QTest::newRow("10 drawn, 50 at click") << 10L << 50L;
    }
    void timePageIsMarkedAsDrawn()
    {
        QFETCH(long, drawn);
        QFETCH(long, atClick);
        Session s;
        marking_pages_test::selectTab(s, QStringLiteral("时间转换"));
        s.state->options.problemCount = drawn;
        s.click(QStringLiteral("q751"));
        marking_pages_test::answerPairs(s);
        // Only problem 1 is spoiled, so drawn − 1 marks are (√).
        s.type(QStringLiteral("answerright1"), QStringLiteral("x"));
        s.state->options.problemCount = atClick;
        s.press(QStringLiteral("answerleft1"));
        s.press(QStringLiteral("finish"));
        QCOMPARE(s.text().count(QStringLiteral("(√)")), static_cast<int>(drawn - 1));
        // 100 / drawn is integer division on long values: 20 drawn gives 95, 10 drawn gives 90.
        QVERIFY2(s.text().contains(QStringLiteral("你的得分是%1分").arg(100 - 100 / drawn)), qPrintable(s.text()));
    }

    // Ten products of the rhyme file; the record closes the page.
    void reverseMultiplicationPage()
    {
        Session s;
        marking_pages_test::selectTab(s, QStringLiteral("数学游戏"));
        s.click(QStringLiteral("q5742901"));
        QVERIFY(s.el(QStringLiteral("answerright10")));
        marking_pages_test::answerPairs(s);
        // Problem 4's two tags are typed in swapped fields.
        const QString left = s.el(QStringLiteral("answerleft4"))->tag();
        const QString right = s.el(QStringLiteral("answerright4"))->tag();
        s.type(QStringLiteral("answerleft4"), right);
        s.type(QStringLiteral("answerright4"), left);
        s.state->options.problemCount = 50; // ten problems whatever the option
        s.press(QStringLiteral("answerleft1"));
        s.press(QStringLiteral("finish"));
        // The two-argument arg fills %1 with the left tag and %2 with the right tag.
        QCOMPARE(after(s.el(QStringLiteral("answerright4"))), QStringLiteral("(×，正确答案：%1×%2)").arg(left, right));
        QCOMPARE(s.text().count(QStringLiteral("(√)")), 9);
        QVERIFY(s.text().contains(QStringLiteral("你的得分是90分")));
        QVERIFY(!s.state->exercise().open());
        QCOMPARE(s.history().size(), 1);
        // The record carries the kind, the category and the score between "__" separators.
        QVERIFY(s.history().first().contains(QStringLiteral("__乘法口诀倒算题__分类1__90__")));
    }

    // A product with two factor pairs in the rhyme (9 = 1×9 = 3×3) takes either, whichever
    // pair the problem's tags hold; the smaller factor comes first.
    void reverseMultiplicationTakesEveryRhymePair_data()
    {
        QTest::addColumn<QString>("tagLeft");
        QTest::addColumn<QString>("tagRight");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("accepted");
        // Each row gives problem 1's tags and the typed pair. Only the typed product and the
        // factor order decide acceptance.
        QTest::newRow("9: tags 3×3, typed 1×9") << "3" << "3" << "1" << "9" << true;
        QTest::newRow("9: tags 1×9, typed 3×3") << "1" << "9" << "3" << "3" << true;
        QTest::newRow("16: tags 4×4, typed 2×8") << "4" << "4" << "2" << "8" << true;
        QTest::newRow("16: tags 2×8, typed 4×4") << "2" << "8" << "4" << "4" << true;
        QTest::newRow("24: tags 4×6, typed 3×8") << "4" << "6" << "3" << "8" << true;
        QTest::newRow("36: tags 6×6, typed 4×9") << "6" << "6" << "4" << "9" << true;
        QTest::newRow("the tags themselves") << "2" << "6" << "2" << "6" << true;
        QTest::newRow("12: 1×12 is not in the rhyme") << "3" << "4" << "1" << "12" << false;
        QTest::newRow("16: larger factor first") << "4" << "4" << "8" << "2" << false;
        QTest::newRow("9: 9×1") << "3" << "3" << "9" << "1" << false;
        QTest::newRow("a wrong product") << "3" << "3" << "2" << "4" << false;
        // "03" is rejected, although it reads as 3.
        QTest::newRow("a leading zero") << "3" << "3" << "03" << "3" << false;
        QTest::newRow("a blank field") << "3" << "3" << "" << "9" << false;
        // For tags 0 and 0, typing 0 and 0 is accepted.
        QTest::newRow("0×0 for 0") << "0" << "0" << "0" << "0" << true;
    }
    void reverseMultiplicationTakesEveryRhymePair()
    {
        QFETCH(QString, tagLeft);
        QFETCH(QString, tagRight);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(bool, accepted);
        Session s;
        marking_pages_test::selectTab(s, QStringLiteral("数学游戏"));
        // A one-problem page, with " × " between the fields and nothing after them.
        s.show(QStringLiteral("q5742901"), marking_pages_test::twoFieldPage({{tagLeft, tagRight}}, QStringLiteral(" × "), QString()), 1);
        s.type(QStringLiteral("answerleft1"), left);
        s.type(QStringLiteral("answerright1"), right);
        s.press(QStringLiteral("answerleft1"));
        s.press(QStringLiteral("finish"));
        QCOMPARE(after(s.el(QStringLiteral("answerright1"))),
                 accepted ? QStringLiteral("(√)") : QStringLiteral("(×，正确答案：%1×%2)").arg(tagLeft, tagRight));
    }

    // Every category of the shipped rhyme file, answered once with each factor pair of
    // every product (the n-th pair, or the last when a product has fewer), scores 100.
    void shippedRhymePagesTakeEveryPair_data()
    {
        QTest::addColumn<QString>("key");
        // Keys q5742901 to q5742914: the category is padded to two digits, so 3 gives "03".
        for (int category = 1; category <= 14; ++category)
            QTest::addRow("category %d", category) << QStringLiteral("q57429%1").arg(category, 2, 10, QLatin1Char('0'));
    }
    void shippedRhymePagesTakeEveryPair()
    {
        QFETCH(QString, key);
        // Three passes, each with a fresh Session and a new draw. pass picks which factor pair is
        // typed.
        for (int pass = 0; pass < 3; ++pass) {
            Session s;
            marking_pages_test::selectTab(s, QStringLiteral("数学游戏"));
            s.click(key);
            QVERIFY(s.el(QStringLiteral("answerright10")));
            for (int i = 1; i <= 10; ++i) {
                // The product is taken from the tags, not read from the problem text.
                const int product = s.el(QStringLiteral("answerleft%1").arg(i))->tag().toInt() * s.el(QStringLiteral("answerright%1").arg(i))->tag().toInt();
                QList<std::pair<int, int>> pairs;
                // Lists the pairs a ≤ b with both factors from 1 to 9. For example, 24 gives (3,8)
                // and (4,6): pass 0 types 3×8, and passes 1 and 2 both type 4×6.
                for (int a = 1; a <= 9; ++a)
                    for (int b = a; b <= 9; ++b)
                        if (a * b == product) pairs.append({a, b});
                // A product with no such pair, such as 0 or 11, fails the test with the product in
                // the message.
                QVERIFY2(!pairs.isEmpty(), qPrintable(QStringLiteral("%1 is not a product of the rhyme").arg(product)));
                // The pass index is clamped to the last pair, so a product with only one pair is
                // typed the same way on every pass.
                const auto [a, b] = pairs[std::min<qsizetype>(pass, pairs.size() - 1)];
                s.type(QStringLiteral("answerleft%1").arg(i), QString::number(a));
                s.type(QStringLiteral("answerright%1").arg(i), QString::number(b));
            }
            s.press(QStringLiteral("answerleft1"));
            s.press(QStringLiteral("finish"));
            QVERIFY2(s.text().contains(QStringLiteral("你的得分是100分")), qPrintable(s.text()));
        }
    }

    // A page that lost its fields is handed in without a crash and scores 0.
    void pageWithoutFields()
    {
        Session s;
        marking_pages_test::selectTab(s, QStringLiteral("时间转换"));
        // Only a left field and no right one. The page scores 0 and no "(" appears, so no mark is
        // written.
        s.show(QStringLiteral("q761"), QStringLiteral("第1题：100秒=<input name=answerleft1 tag=1>分") + page::kFinishSubmit);
        s.press(QStringLiteral("answerleft1"));
        s.press(QStringLiteral("finish"));
        QVERIFY(s.text().contains(QStringLiteral("你的得分是0分")));
        QVERIFY(!s.text().contains(QStringLiteral("(")));
    }

    // The expected answer is shown before the mark, right or wrong; no points.
    void memoryAnswer_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("mark");
        QTest::newRow("right") << "4711" << "(√)";
        QTest::newRow("wrong") << "4717" << "(×)";
        QTest::newRow("empty") << "" << "(×)";
    }
    void memoryAnswer()
    {
        QFETCH(QString, typed);
        QFETCH(QString, mark);
        Session s;
        marking_pages_test::selectTab(s, QStringLiteral("数学游戏"));
        // One field, named "answer" with no index, whose tag is 4711.
        s.show(QStringLiteral("q62"), QStringLiteral("刚才的数是多少？<input type=text name=answer tag=4711>") + page::kFinishSubmit);
        s.type(QStringLiteral("answer"), typed);
        // Seven fires make the "用时7秒" shown with the answer.
        for (int t = 0; t < 7; ++t) s.state->stopwatch.fire();
        s.press(QStringLiteral("answer"));
        s.press(QStringLiteral("finish"));
        QCOMPARE(after(s.el(QStringLiteral("answer"))), mark);
        // The expected number and the time appear whether the typed answer was right, wrong or
        // empty.
        QVERIFY(html(s).contains(QStringLiteral("tag=\"十\"><br>正确答案:<br>4711，用时7秒！</font>")));
        QVERIFY(!s.text().contains(QStringLiteral("得分")));
        // The record carries the kind and a score of 0.
        QVERIFY(s.history().first().contains(QStringLiteral("__数学游戏__训练记忆__0__")));
    }
    // Other "q62" keys (lecture pages) have no field: nothing is written.
    void memoryKeyWithoutField()
    {
        Session s;
        // The key is added to the tree directly, and the shown page carries only the finish
        // markup.
        s.state->tree.add(QString(), QStringLiteral("q62345"), QStringLiteral("世界的尺度"), 4, 4).tag = QStringLiteral("#62345");
        s.show(QStringLiteral("q62345"), page::kFinishShow);
        // Two presses leave the page unchanged, and history holds one record afterwards.
        const QString before = html(s);
        s.press(QStringLiteral("finish"));
        s.press(QStringLiteral("finish"));
        QCOMPARE(html(s), before);
        QCOMPARE(s.history().size(), 1);
    }
};

// Builds main() on a QCoreApplication, with no GUI, and runs every private slot.
QTEST_GUILESS_MAIN(MarkingTwoFieldTest)
#include "marking_two_field_test.moc"
