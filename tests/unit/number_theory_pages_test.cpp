// Divisor, multiple, remainder and fraction-to-decimal drills; the lessons and fixed
// word problems; the least-common-multiple worked examples below 应用题.
#include "pages/exercise_kind.h"
#include "pages/node_tag.h"
#include "pages/fraction_decimal_drill.h"
#include "pages/lcm_worked_examples.h"
#include "pages/builtin_texts/number_theory_texts.h"
#include "support/test_program.h"

#include <QRegularExpression>
#include <QtTest>
#include <numeric>

namespace {

// A bare `MainWindowState` in a temporary folder, with no program started and an empty tree.
// `page` draws by code with kind '{' and no extra argument, as every `DrawPage` call in this file
// does.
struct Bare {
    QueuedUi ui;
    QTemporaryDir dir;
    std::unique_ptr<MainWindowState> f;
    Bare() { f = std::make_unique<MainWindowState>(dir.path(), ui, std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("s.ini")))); }
    QString page(long code) { return exercise::DrawPage(*f, u'{', code, nullptr); }
};

struct Problem {
    long long a = 0, b = 0;
    QString tag;
};

// Every problem line of a drill page, checked for numbering and for the field's form.
QList<Problem> problems(const QString& page, const QString& between, const QString& after, QString* rest = nullptr)
{
    // Capture 1 is the problem number, 2 and 3 the two numbers, 4 the answer field index, and 5
    // the tag. The words between and after the numbers are escaped, so they match literally.
    const QRegularExpression re(QStringLiteral("第(\\d+)题：(\\d+)") + QRegularExpression::escape(between) + QStringLiteral("(\\d+)")
                                + QRegularExpression::escape(after)
                                + QStringLiteral(" <input class=text  style='height:21;font-size:12pt'  name=answer(\\d+) type=text size=7 tag=([0-9.]+)><br><br>"));
    QList<Problem> out;
    QString left = page;
    for (auto it = re.globalMatch(page); it.hasNext();) {
        const auto m = it.next();
        const int i = int(out.size()) + 1;
        // Both the problem label and `answerN` must count 1, 2, 3 and so on. Any gap returns an
        // empty list, and the size check then fails.
        if (m.captured(1).toInt() != i || m.captured(4).toInt() != i) return {};
        out.append({m.captured(2).toLongLong(), m.captured(3).toLongLong(), m.captured(5)});
        // Every matched line is removed from the copy. What remains in `rest` must then equal the
        // button text, which proves the page holds nothing else.
        left.remove(m.captured());
    }
    if (rest) *rest = left;
    return out;
}

const QString kSubmit = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; <input class=button name=finish type=button size=7 value=提交答案 tag=十><br><br>");
const QString kShow = QStringLiteral("<br><br>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; <input class=button name=finish type=button size=7 value=查看答案 tag=十><br><br>");

QString thousandths(long long b, long long a)
{
    // This is b/a rounded half up to three places, done in integers: (2000b+a)/(2a) equals
    // floor(1000b/a + ½). For example, 7/16 gives (14000+16)/32 = 438, so "0.438".
    const long long q = (2000 * b + a) / (2 * a);
    QString t = QStringLiteral("0.%1").arg(q % 1000, 3, 10, QLatin1Char('0'));
    if (q >= 1000) t = QStringLiteral("1");
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return t;
}

QStringList exampleNodes(const MainWindowState& f)
{
    QStringList out;
    // Each child of q8005 is written as key|text|tag|image|selectedImage. The list is empty while
    // q8005 is absent.
    if (const TreeNode* n = f.tree.item(QStringLiteral("q8005")))
        for (const TreeNode* c : n->children)
            out << QStringLiteral("%1|%2|%3|%4|%5").arg(c->key, c->text, c->tag).arg(c->image).arg(c->selectedImage);
    return out;
}

void openTab(TestProgram& p, int index)
{
    p.state->tabs.select(index);
    p.state->onTabClicked();
    p.loader->processPending();
}

} // namespace

class NumberTheoryPagesTest : public QObject {
    Q_OBJECT
private slots:
    void divisorDrills_data()
    {
        QTest::addColumn<long>("code");
        QTest::addColumn<bool>("gcd");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("gcd easy") << 7002L << true << 1 << 50;
        QTest::newRow("gcd middle") << 7003L << true << 1 << 200;
        QTest::newRow("gcd hard") << 7004L << true << 1 << 1000;
        QTest::newRow("lcm easy") << 8002L << false << 2 << 15;
        QTest::newRow("lcm middle") << 8003L << false << 10 << 59;
        QTest::newRow("lcm hard") << 8004L << false << 60 << 309;
    }
    void divisorDrills()
    {
        QFETCH(long, code);
        QFETCH(bool, gcd);
        QFETCH(int, low);
        QFETCH(int, high);
        Bare b;
        bool coprime = false;
        // Every count and 20 seeds are tried. Each page must carry exactly `count` lines and
        // nothing else but the submit button.
        for (long count : {10L, 20L, 50L}) {
            b.f->options.problemCount = count;
            for (int seed = 1; seed <= 20; ++seed) {
                b.f->rnd.seed(seed);
                const QString page = b.page(code);
                QString rest;
                const auto list = problems(page, QStringLiteral("和"), gcd ? QStringLiteral("的最大公约数 = ") : QStringLiteral("的最小公倍数 = "), &rest);
                QCOMPARE(list.size(), qsizetype(count));
                QCOMPARE(rest, kSubmit);
                for (const Problem& p : list) {
                    QVERIFY(p.a != p.b);
                    QVERIFY(p.a >= low && p.a <= high && p.b >= low && p.b <= high);
                    const long long g = std::gcd(p.a, p.b);
                    if (gcd) {
                        // The gcd drills only use pairs with a common factor of at least 2 and at
                        // most high/2, and the tag is that factor.
                        QVERIFY(g >= 2 && g <= high / 2);
                        QCOMPARE(p.tag, QString::number(g));
                    } else {
                        // The lcm drills tag the lcm. For a coprime pair such as 3 and 5, that is
                        // the product, 15.
                        QCOMPARE(p.tag, QString::number(std::lcm(p.a, p.b)));
                        coprime = coprime || g == 1;
                    }
                }
            }
        }
        if (!gcd) QVERIFY(coprime); // coprime pairs are allowed, answered by the product
    }

    void remainderDrills_data()
    {
        QTest::addColumn<long>("code");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("easy") << 7597501L << 3 << 10;
        QTest::newRow("middle") << 7597502L << 9 << 26;
        QTest::newRow("hard") << 7597503L << 25 << 104;
    }
    void remainderDrills()
    {
        QFETCH(long, code);
        QFETCH(int, low);
        QFETCH(int, high);
        Bare b;
        bool zero = false;
        for (long count : {10L, 50L}) {
            b.f->options.problemCount = count;
            for (int seed = 1; seed <= 30; ++seed) {
                b.f->rnd.seed(seed);
                QString rest;
                const auto list = problems(b.page(code), QStringLiteral("除以"), QStringLiteral("的余数= "), &rest);
                QCOMPARE(list.size(), qsizetype(count));
                QCOMPARE(rest, kSubmit);
                for (const Problem& p : list) {
                    QVERIFY(p.a >= low && p.a <= high);
                    // Each remainder problem has a divisor from 2 up to one below the dividend,
                    // and the tag is `a % b`.
                    QVERIFY(p.b >= 2 && p.b < p.a);
                    QCOMPARE(p.tag, QString::number(p.a % p.b));
                    zero = zero || p.a % p.b == 0;
                }
            }
        }
        // At least one problem across all seeds must divide evenly.
        QVERIFY(zero);
    }

    void fractionDrills_data()
    {
        QTest::addColumn<long>("code");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("easy") << 7697601L << 3 << 10;
        QTest::newRow("middle") << 7697602L << 9 << 26;
        QTest::newRow("hard") << 7697603L << 25 << 104;
    }
    void fractionDrills()
    {
        QFETCH(long, code);
        QFETCH(int, low);
        QFETCH(int, high);
        const QString hint = QStringLiteral("请保留三位小数，第四位四舍五入到三位。<br><br>");
        Bare b;
        for (long count : {10L, 20L, 50L}) {
            b.f->options.problemCount = count;
            for (int seed = 1; seed <= 20; ++seed) {
                b.f->rnd.seed(seed);
                const QString page = b.page(code);
                QString rest;
                const auto list = problems(page, QStringLiteral("分之"), QStringLiteral("= "), &rest);
                // 简单 has 36 fractions only: a page of 50 ends after all of them.
                const qsizetype expected = (code == 7697601 && count == 50) ? 36 : count;
                QCOMPARE(list.size(), expected);
                // The rounding hint is the only text besides the problem lines and the button.
                QCOMPARE(rest, hint + kSubmit);
                QString before = hint;
                for (const Problem& p : list) {
                    QVERIFY(p.a >= low && p.a <= high);
                    QVERIFY(p.b >= 2 && p.b < p.a);
                    // The line reads "a分之b", so the value is b/a. For example, 7分之2 must carry tag
                    // "0.286".
                    QCOMPARE(p.tag, thousandths(p.b, p.a));
                    const QString fraction = QString::number(p.a) + QStringLiteral("分之") + QString::number(p.b);
                    // No fraction may appear twice on one page. `before` gathers each fraction,
                    // followed by '|'.
                    QVERIFY2(!before.contains(fraction), qPrintable(fraction));
                    before += fraction + QLatin1Char('|');
                }
            }
        }
    }

    void threePlaces_data()
    {
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("a");
        QTest::addColumn<QString>("text");
        QTest::newRow("unreduced half") << 2 << 4 << "0.5";
        QTest::newRow("eighth exact") << 1 << 8 << "0.125";
        QTest::newRow("two sevenths") << 2 << 7 << "0.286";
        // 2/3 is 0.6666…, and the fourth place rounds the third up to 0.667.
        QTest::newRow("two thirds up") << 2 << 3 << "0.667";
        QTest::newRow("trailing zero") << 3 << 25 << "0.12";
        QTest::newRow("half a thousandth up") << 7 << 16 << "0.438";
        QTest::newRow("ninety-nine hundred-and-fourths") << 99 << 104 << "0.952";
    }
    void threePlaces()
    {
        QFETCH(int, b);
        QFETCH(int, a);
        QFETCH(QString, text);
        QCOMPARE(ThreePlaceQuotient(b, a), text);
    }

    void fixedPages()
    {
        Bare b;
        // The codes 7005 and 7006 draw fixed word problems, each followed by the show-answer
        // button.
        QCOMPARE(b.page(7005), QStringLiteral("有三根铜丝，第一根长24米，第二根长18米，第三根长30米，现在要把它们截成长短一样的小段，每段最长能是几米？一共可以截成多少段？") + kShow);
        QCOMPARE(b.page(7006), QStringLiteral("一块长方形场地，长60米，宽36米。要把它分成面积相同的正方形，并使面积最大，而分完后还不能有余地，正方形的边长最长应是多少米？能分成多少个这样的正方形场地？") + kShow);
        // The lessons show the text boxes as they stand, filled with the design text first.
        const QString gcd = b.page(7001);
        // A lesson page is the text field itself, so editing `gcdLessonText` or `lcmLessonText`
        // changes the page, as shown below.
        QCOMPARE(gcd, b.f->texts.gcdLessonText);
        QVERIFY(gcd.startsWith(QStringLiteral("<b><font size=5>【")));
        QVERIFY(gcd.contains(QStringLiteral("18和30的最大公约数是2×3=6")));
        const QString lcm = b.page(8001);
        QCOMPARE(lcm, b.f->texts.lcmLessonText);
        QVERIFY(lcm.contains(QStringLiteral("12×8÷4=24")));
        b.f->texts.gcdLessonText = QStringLiteral("<b>甲</b>");
        b.f->texts.lcmLessonText = QStringLiteral("<b>乙</b>");
        QCOMPARE(b.page(7001), QStringLiteral("<b>甲</b>"));
        QCOMPARE(b.page(8001), QStringLiteral("<b>乙</b>"));
        // Codes next to the drawn ones give an empty page.
        for (long code : {7000L, 7007L, 8000L, 8006L, 7597504L, 7697604L}) QCOMPARE(b.page(code), QString());
    }

    // The stored examples: eight entries, nothing before the first, each with a title
    // and a solution, lines ending in CR LF.
    void storedExamples()
    {
        const QString text = LcmExamplesSource();
        const QStringList parts = text.split(QStringLiteral("【"));
        // Splitting at "【" gives an empty part before the first entry plus eight entries.
        QCOMPARE(parts.size(), 9);
        QCOMPARE(parts[0], QString());
        for (int i = 1; i <= 8; ++i) {
            QVERIFY(parts[i].startsWith(QStringLiteral("例%1】").arg(i)));
            // Each title's closing "】" comes before the blank line that starts "答案=".
            QVERIFY(parts[i].indexOf(QStringLiteral("】")) < parts[i].indexOf(QStringLiteral("\r\n\r\n答案=")));
        }
        // Every line feed must be part of a CR LF pair.
        QCOMPARE(text.count(QLatin1Char('\n')), text.count(QStringLiteral("\r\n")));
    }

    // Through the tree: 例1 to 例8 come once per tab visit, and each shows its problem.
    void workedExamplesOncePerTabVisit()
    {
        TestProgram p;
        p.start();
        // Tab index 8 is the one whose tree holds q8005.
        openTab(p, 8);
        QVERIFY(exampleNodes(*p.state).isEmpty());
        p.click(QStringLiteral("q8005"));
        QCOMPARE(p.body(), QStringLiteral("<font size=\"3\"></font>"));
        QStringList expected;
        for (int i = 1; i <= 8; ++i)
            expected << QStringLiteral("q800500%1|例%2|{800500%1|1|2").arg(i + 1).arg(i);
        QCOMPARE(exampleNodes(*p.state), expected);
        QVERIFY(p.state->texts.loaded.lcmWorkedExamples);

        // A second click on the group keeps the same eight children and adds no duplicates.
        p.click(QStringLiteral("q8005"));
        QCOMPARE(exampleNodes(*p.state), expected);

        p.click(QStringLiteral("q8005002"));
        QCOMPARE(exercise::DrawPage(*p.state, u'{', 8005002, nullptr),
                 QStringLiteral("<h1>例1</h1><h2>一筐鸡蛋，2个2个地数余1个，3个3个地数余1个，4个4个地数余1个，5个5个地数余1个，"
                                "6个6个地数也余1个；7个7个地数，正好数完。这筐鸡蛋最少有多少个？<br><br></h2>") + kShow);
        p.click(QStringLiteral("q8005009"));
        QVERIFY(p.body().startsWith(QStringLiteral("<font size=\"3\"><h1>例8</h1><h2>一群鸭子")));
        // Only the problem is drawn. The answer text after "答案=" never reaches the page.
        QVERIFY(!p.body().contains(QStringLiteral("答案=")) && !p.body().contains(QStringLiteral("103只")));

        openTab(p, 8);
        // Opening the tab again clears the loaded flag and the children, so the next group click
        // loads them anew.
        QVERIFY(!p.state->texts.loaded.lcmWorkedExamples);
        QVERIFY(exampleNodes(*p.state).isEmpty());
        p.click(QStringLiteral("q8005"));
        QCOMPARE(exampleNodes(*p.state), expected);
    }

    // An entry without a title gets no node and keeps its number; blanks and line ends
    // become "&nbsp;" and "<br>"; only the problem is shown.
    void examplesFromAnEditedText()
    {
        TestProgram p;
        p.start();
        openTab(p, 8);
        p.state->texts.lcmExamplesText = QStringLiteral("【甲】a b\r\nc\r\n\r\n答案=1\r\n【没有标题\r\n【乙】x  y\r\n\r\n答案=2 3\r\n");
        p.click(QStringLiteral("q8005"));
        // Entries count from 1 in order. 甲 is entry 1 and gets q8005002; "【没有标题" has no "】", so
        // entry 2 gets no node but still takes up its number; 乙 is entry 3 and gets q8005004.
        QCOMPARE(exampleNodes(*p.state), (QStringList{QStringLiteral("q8005002|甲|{8005002|1|2"), QStringLiteral("q8005004|乙|{8005004|1|2")}));
        p.click(QStringLiteral("q8005004"));
        // Two blanks become two "&nbsp;", and the answer after "答案=" is left out.
        QCOMPARE(exercise::DrawPage(*p.state, u'{', 8005004, nullptr), QStringLiteral("<h1>乙</h1><h2>x&nbsp;&nbsp;y<br><br></h2>") + kShow);
        p.click(QStringLiteral("q8005002"));
        QCOMPARE(exercise::DrawPage(*p.state, u'{', 8005002, nullptr), QStringLiteral("<h1>甲</h1><h2>a&nbsp;b<br>c<br><br></h2>") + kShow);
        // Codes with no entry behind them show nothing.
        QCOMPARE(exercise::DrawPage(*p.state, u'{', 8005010, nullptr), QString());
        QCOMPARE(exercise::DrawPage(*p.state, u'{', 8005000, nullptr), QString());
    }

    // Without the node 应用题 in the tree the click still loads the examples, adding nothing.
    void examplesWithoutTheirGroup()
    {
        Bare b;
        // Code 8005 draws nothing here, yet it loads the examples. The tree stays empty because
        // there is no group node to fill.
        QCOMPARE(b.page(8005), QString());
        QVERIFY(b.f->texts.loaded.lcmWorkedExamples);
        // The loaded list holds 9 items here.
        QCOMPARE(b.f->texts.lcmWorkedExamples.size(), qsizetype(9));
        QCOMPARE(b.f->tree.count(), 0);
    }
};

QTEST_GUILESS_MAIN(NumberTheoryPagesTest)
#include "number_theory_pages_test.moc"
