// Picture comparison ("&") and number patterns ("*"): invariants over many draws and
// the exact page for the counts drawn.
#include "pages/exercise_kind.h"
#include "pages/node_tag.h"
#include "pages/number_pattern_rows.h"
#include "pages/picture_comparison_draw.h"
#include "support/test_program.h"

#include <QtTest>
#include <set>

namespace {
// The directory is static, so every TestProgram here shares one empty folder, made on the first
// call and kept until the process ends.
QString emptyFolder()
{
    static QTemporaryDir dir;
    return dir.path();
}

// The markup of one picture; each row is counted in these units.
const QString kCamel = QStringLiteral("<img src=flash/t2.gif>");
const QString kRabbit = QStringLiteral("<img src=flash/t3.gif>");
} // namespace

class PicturePatternTest : public QObject {
    Q_OBJECT
private slots:
    // maxLarger is the highest count the larger row may reach. more says the question asks how
    // many more camels there are, so camels are the larger row; otherwise rabbits are.
    void pictureComparison_data()
    {
        QTest::addColumn<long>("code");
        QTest::addColumn<int>("maxLarger");
        QTest::addColumn<bool>("more");
        QTest::newRow("多多少（简单）") << 81L << 19 << true;
        QTest::newRow("少多少（简单）") << 82L << 19 << false;
        QTest::newRow("多多少（较难）") << 83L << 49 << true;
        QTest::newRow("少多少（较难）") << 84L << 49 << false;
    }
    void pictureComparison()
    {
        QFETCH(long, code);
        QFETCH(int, maxLarger);
        QFETCH(bool, more);
        TestProgram p(emptyFolder());
        std::set<long> larger;
        for (int seed = 1; seed <= 400; ++seed) {
            p.state->rnd.seed(seed);
            const QString page = exercise::DrawPage(*p.state, u'&', code, nullptr);
            // The page splits at "<p>" into the camel row, the rabbit row and the question with
            // its answer field.
            const QString firstRow = page.section(QStringLiteral("<p>"), 0, 0);
            const QString secondRow = page.section(QStringLiteral("<p>"), 1, 1);
            const long camels = firstRow.count(kCamel), rabbits = secondRow.count(kRabbit);
            QCOMPARE(firstRow, kCamel.repeated(camels));
            QCOMPARE(secondRow, kRabbit.repeated(rabbits));
            const long x = more ? camels : rabbits, y = more ? rabbits : camels;
            QVERIFY(x >= 5 && x <= maxLarger);
            // The smaller count is at least 2 and at least 2 below the larger, so the answer is
            // never below 2. For example, 7 camels and 3 rabbits under code 81 give tag=4.
            QVERIFY(y >= 2 && y <= x - 2);
            larger.insert(x);
            // The whole page, from the counts it shows.
            QCOMPARE(page, firstRow + "<p>" + secondRow
                     + (more ? QStringLiteral("<p>骆驼比兔子多多少？") : QStringLiteral("<p>骆驼比兔子少多少？"))
                     + QStringLiteral("<input class=text  style='height:21;font-size:12pt'  name=bj type=text size=7 tag=%1>").arg(x - y)
                     + QStringLiteral("<br><br>&nbsp; <input class=button name=finish type=button size=7 value=提交答案 tag=十><br><br>"));
        }
        // Across the 400 seeds, both ends of the larger count's range must actually be drawn.
        QCOMPARE(*larger.begin(), 5L);
        QCOMPARE(*larger.rbegin(), long(maxLarger));
    }

    void smallestLargerCount()
    {
        RandomSource rnd;
        std::set<long> answers;
        for (int seed = 1; seed <= 2000; ++seed) {
            rnd.seed(seed);
            const PictureCounts c = DrawPictureCounts(rnd, 81);
            // With a larger count of 5, the smaller can only be 2 or 3, so the answers are 3 and
            // 2; both must turn up within 2000 seeds.
            if (c.larger == 5) answers.insert(c.larger - c.smaller);
        }
        QCOMPARE(answers, (std::set<long>{2, 3}));
    }

    void otherCodesOfTheFamilies_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("page");
        QTest::newRow("比较多少") << "&8" << QString();
        QTest::newRow("other picture code") << "&85" << QString();
        QTest::newRow("规律运算") << "*9" << QStringLiteral("规律运算说明：请看数学讲座，对这种形式的题有专门的讲解！");
        QTest::newRow("other pattern code") << "*96" << QString();
    }
    void otherCodesOfTheFamilies()
    {
        QFETCH(QString, tag);
        QFETCH(QString, page);
        TestProgram p(emptyFolder());
        // Gives node "k" the tag under test; clicking it shows the drawn page inside a size-3
        // font, empty for every tag but "*9".
        p.state->tree.add(QString(), QStringLiteral("k"), QStringLiteral("节点"), 1, 2).tag = tag;
        p.click(QStringLiteral("k"));
        QCOMPARE(p.body(), QStringLiteral("<font size=\"3\">") + page + QStringLiteral("</font>"));
    }

    // Each row: eight terms of its rule, the field at 2 to 7 holding the missing term.
    void patternPages_data()
    {
        QTest::addColumn<long>("code");
        QTest::addColumn<long>("count");
        QTest::newRow("最简单") << 91L << 10L;
        QTest::newRow("简单, 20 rows") << 92L << 20L;
        QTest::newRow("中等, 50 rows") << 93L << 50L;
        QTest::newRow("较难") << 94L << 10L;
        QTest::newRow("最难") << 95L << 10L;
    }
    void patternPages()
    {
        QFETCH(long, code);
        QFETCH(long, count);
        TestProgram p(emptyFolder());
        p.state->options.problemCount = count;
        std::set<int> blanks;
        std::set<long> firsts;
        for (int seed = 1; seed <= 60; ++seed) {
            p.state->rnd.seed(seed);
            const QString page = exercise::DrawPage(*p.state, u'*', code, nullptr);
            QVERIFY(page.endsWith(QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; <input class=button name=finish type=button size=7 value=提交答案 tag=十><br><br>")));
            const QStringList rows = page.split(QStringLiteral("<br><br>"));
            // Splitting at "<br><br>" gives count rows, then the submit button, then the empty
            // text after the final separator.
            QCOMPARE(rows.size(), count + 2); // the rows, the button, ""
            for (long i = 1; i <= count; ++i) {
                const QString row = rows[i - 1];
                const QString opening = QStringLiteral("第%1题：").arg(i);
                QVERIFY(row.startsWith(opening) && row.endsWith(QLatin1Char(';')));
                // The field stands in for one term; its own ";" are inside its style.
                static const QRegularExpression field(QStringLiteral(
                    " <input class=text  style='height:21;font-size:12pt'  name=answer(\\d+) type=text size=7 tag=(\\d+)>"));
                const QRegularExpressionMatch m = field.match(row);
                QVERIFY(m.hasMatch());
                QCOMPARE(m.captured(1).toLong(), i);
                // Drops the "第i题：" opening and the row's final ';'.
                QString plain = row.mid(opening.size()).chopped(1);
                // The field's position is shifted back by the opening's length because plain
                // starts after it. It is swapped for "?" before splitting, since its style holds
                // ';' of its own.
                plain.replace(m.capturedStart() - opening.size(), m.capturedLength(), QStringLiteral("?"));
                const QStringList items = plain.split(QLatin1Char(';'));
                QCOMPARE(items.size(), 8);
                std::vector<long> terms;
                int blank = 0;
                for (int j = 0; j < 8; ++j) {
                    if (items[j] == QStringLiteral("?")) {
                        blank = j + 1;
                        terms.push_back(m.captured(2).toLong());
                    } else {
                        terms.push_back(items[j].toLong());
                    }
                }
                QVERIFY(blank >= 2 && blank <= 7);
                blanks.insert(blank);
                firsts.insert(terms[0]);
                for (int j = 1; j < 8; ++j) {
                    const long d = terms[j] - terms[j - 1];
                    if (code == 91) QCOMPARE(d, 1L);
                    if (code == 92) QCOMPARE(d, 2L);
                    // 91 steps by 1 and 92 by 2. 93 keeps one step from 3 to 5, and 94 one from -2
                    // to -5. 95 grows its step, 2 then 3 up to 8, so a first term of 1 gives 1, 3,
                    // 6, 10.
                    if (code == 93) QVERIFY(d >= 3 && d <= 5 && d == terms[1] - terms[0]);
                    if (code == 94) QVERIFY(d <= -2 && d >= -5 && d == terms[1] - terms[0]);
                    if (code == 95) QCOMPARE(d, long(j + 1));
                }
                QVERIFY(terms[7] > 0);
            }
        }
        // Every blank position from the second to the seventh term must occur, along with the
        // listed first terms for 91 and 92.
        QCOMPARE(blanks, (std::set<int>{2, 3, 4, 5, 6, 7}));
        if (code == 91) QCOMPARE(firsts, (std::set<long>{3, 4, 5, 6, 7, 8, 9, 10}));
        if (code == 92) QCOMPARE(firsts, (std::set<long>{4, 5, 6, 7, 8, 9, 10, 11}));
    }

    void patternRowText()
    {
        TestProgram p(emptyFolder());
        NumberPatternRow row;
        row.terms = {11, 13, 15, 17, 19, 21, 23, 25};
        row.blank = 7;
        // Row 4 with blank 7 turns the seventh term, 23, into field answer4 whose tag is 23; the
        // row ends with ';' and "<br><br>".
        QCOMPARE(NumberPatternRowText(*p.state, 4, row),
                 QStringLiteral("第4题：11;13;15;17;19;21; <input class=text  style='height:21;font-size:12pt'  name=answer4 type=text size=7 tag=23>;25;<br><br>"));
    }
};

QTEST_GUILESS_MAIN(PicturePatternTest)
#include "picture_pattern_test.moc"
