// Word problems from template files: the tokens of one line, the page of a grade,
// and files that are short, broken or missing.
#include "base/text_file.h"
#include "pages/expression_eval.h"
#include "pages/exercise_kind.h"
#include "pages/node_tag.h"
#include "pages/word_problem_page.h"
#include "pages/word_problem_template.h"
#include "dom/node.h"
#include "support/test_program.h"

#include <QtTest>
#include <set>

namespace {
QStringList fixtureLines(const QString& name)
{
    QFile f(QStringLiteral(TAVORIN_FIXTURES "/questions/") + name);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(f.readAll());
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return text.split(QLatin1Char('\n'));
}

// The grade file of the program copy becomes the fixture, in the program's encoding.
void installGradeFile(TestProgram& p, const QString& fixture)
{
    QVERIFY(textfile::writeGbk(p.state->programPath(QStringLiteral("\\一年级应用题.txt")), fixtureLines(fixture).join(QStringLiteral("\r\n"))));
}

struct Field {
    QString name, tag;
};
std::vector<Field> fields(const QString& page)
{
    auto doc = dom::Document::parse(page);
    std::vector<Field> out;
    for (int i = 1; i <= 50; ++i) {
        if (dom::Node* n = doc->first(QStringLiteral("answer%1").arg(i))) out.push_back({n->nameAttr(), n->tag()});
    }
    return out;
}

// A program folder holding only what these pages read, so each test copies little.
QString gradeFilesFolder()
{
    static QTemporaryDir dir;
    static const bool filled = [] {
        for (const char* name : {"一年级应用题.txt", "二年级应用题.txt", "三年级应用题.txt"}) {
            const QString file = QString::fromUtf8(name);
            QFile::copy(QStringLiteral(TAVORIN_PROGRAM_DIR "/") + file, dir.filePath(file));
        }
        return true;
    }();
    (void)filled;
    return dir.path();
}

const QString kEnd = QStringLiteral("<br><br>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; <input class=button name=finish type=button size=7 value=查看答案 tag=十><br><br>");
} // namespace

class WordProblemsTest : public QObject {
    Q_OBJECT
private slots:
    void fixedDraws_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tag");
        QTest::newRow("sum") << "小明有(x=5_6)个苹果，又买了(y=3_4)个，一共有(z=x+y)个苹果？"
                             << "小明有5个苹果，又买了3个，一共有多少个苹果？" << "8个|5+3=8个";
        QTest::newRow("token twice") << "左边(x=7_8)个，右边也是(x=7_8)个，一共(z=x+x)个？"
                                     << "左边7个，右边也是7个，一共多少个？" << "14个|7+7=14个";
        QTest::newRow("千克") << "每袋(x=4_5)千克，3袋共(z=x*3)千克？" << "每袋4千克，3袋共多少千克？" << "12千克|4*3=12千克";
        QTest::newRow("平方米") << "长(x=6_7)米，宽(y=3_4)米，面积(z=x*y)平方米？" << "长6米，宽3米，面积多少平方米？" << "18平方米|6*3=18平方米";
        QTest::newRow("平方厘米") << "边长(x=5_6)厘米，面积(z=x*x)平方厘米？" << "边长5厘米，面积多少平方厘米？" << "25平方厘米|5*5=25平方厘米";
        QTest::newRow("小时 gives 小") << "每天(x=2_3)小时，3天(z=x*3)小时？" << "每天2小时，3天多少小时？" << "6小|2*3=6小";
        QTest::newRow("remainder") << "有(x=17_18)个桃，每(y=5_6)个一盘，还剩(z=qiuu)个桃子?"
                                   << "有17个桃，每5个一盘，还剩多少个桃子?" << "2个桃子|17除以5的余数=2个桃子";
        QTest::newRow("remainder, full-width ？") << "有(x=17_18)个桃，每(y=5_6)个一盘，还剩(z=qiuu)个桃子？"
                                               << "有17个桃，每5个一盘，还剩多少个桃子？" << "2个桃子|17除以5的余数=2个桃子";
        QTest::newRow("l without y stays") << "(x=3_4)支笔和(l=2_3)支，共(z=x+1)支？" << "3支笔和(l=2_3)支，共多少支？" << "4支|3+1=4支";
        QTest::newRow("l after y") << "(x=3_4)个、(y=2_3)个和(l=1_2)个，共(z=x+y+l)个？" << "3个、2个和1个，共多少个？" << "6个|3+2+1=6个";
        QTest::newRow("multiple of x") << "每盒(x=4_5)个，(y=x*3_4)个装(z=y/x)盒？" << "每盒4个，12个装多少盒？" << "3盒|12/4=3盒";
        QTest::newRow("even y") << "(x=3_4)行，每行(y=6#7)人，共(z=x*y)人？" << "3行，每行6人，共多少人？" << "18人|3*6=18人";
        QTest::newRow("whole division") << "(x=17_18)个，每(y=5_6)个一盒，装满(z=x\\y)盒？" << "17个，每5个一盒，装满多少盒？" << "3盒|17\\5=3盒";
        QTest::newRow("decimal answer") << "(x=7_8)元平分给2人，每人(z=x/2)元？" << "7元平分给2人，每人多少元？" << "3.5元|7/2=3.5元";
        QTest::newRow("nothing after z") << "有(x=2_3)个，是(z=x)" << "有2个，是多少" << "2|2=2";
        QTest::newRow("parentheses in z") << "长(x=9_10)米，宽(y=4_5)米，周长(z=(x+y)*2)米？" << "长9米，宽4米，周长多少米？" << "26米|(9+4)*2=26米";
    }
    void fixedDraws()
    {
        QFETCH(QString, line);
        QFETCH(QString, text);
        QFETCH(QString, tag);
        RandomSource rnd;
        rnd.seed(7);
        const auto p = FillWordProblem(line, rnd);
        QVERIFY(p);
        QCOMPARE(p->text, text);
        QCOMPARE(p->tag(), tag);
    }

    void drawnRanges_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QList<int>>("values");
        QTest::newRow("x=1_10 never 10") << "(x=1_10)(z=x)个" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("x=2#9 even") << "(x=2#9)(z=x)个" << QList<int>{2, 4, 6, 8};
        QTest::newRow("x=5_5 fixed") << "(x=5_5)(z=x)个" << QList<int>{5};
        QTest::newRow("y=x*2_4 with x 5") << "(x=5_6)(y=x*2_4)(z=y)个" << QList<int>{10, 15};
        QTest::newRow("decimal bounds") << "(x=2.5_4)(z=x)个" << QList<int>{2, 3};
        QTest::newRow("remainder") << "(x=10_12)(y=3_4)(z=qiuu)个?" << QList<int>{1, 2};
    }
    void drawnRanges()
    {
        QFETCH(QString, line);
        QFETCH(QList<int>, values);
        std::set<int> seen;
        RandomSource rnd;
        for (int seed = 1; seed <= 300; ++seed) {
            rnd.seed(seed);
            const auto p = FillWordProblem(line, rnd);
            QVERIFY(p);
            seen.insert(p->answer.toInt());
        }
        QCOMPARE(QList<int>(seen.begin(), seen.end()), values);
    }

    void linesThatGiveNoProblem_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("no even number") << "(x=1#2)个，(z=x)个？";
        QTest::newRow("division by zero") << "(x=3_4)个，(z=x/0)个？";
        QTest::newRow("remainder by zero") << "(x=7_8)个，每(y=0_1)个，剩(z=qiuu)个?";
        QTest::newRow("remainder beyond a Long") << "(x=3000000000_3000000001)个，每(y=7_8)个，剩(z=qiuu)个?";
        QTest::newRow("remainder far beyond a Long") << "(x=99999999999999999999_99999999999999999999)个，每(y=7_8)个，剩(z=qiuu)个?";
        QTest::newRow("remainder without question mark") << "(x=7_8)个，每(y=3_4)个，剩(z=qiuu)个。";
        QTest::newRow("no z token") << "(x=3_4)个";
        QTest::newRow("letter without token") << "(x=3_4)个，(z=x+y)个？";
        QTest::newRow("l without y") << "(x=3_4)个，(l=1_2)个，(z=x+l)个？";
        QTest::newRow("broken expression") << "(x=3_4)个，(z=x+)个？";
        QTest::newRow("x without separator") << "(x=3)个，(z=x+1)个？";
        QTest::newRow("multiple without separator") << "(x=3_4)个，(y=x*2)个，(z=y)个？";
        QTest::newRow("x never closed") << "(x=3_4个，(z=x)个";
        QTest::newRow("blank") << "";
    }
    void linesThatGiveNoProblem()
    {
        QFETCH(QString, line);
        RandomSource rnd;
        rnd.seed(3);
        QVERIFY(!FillWordProblem(line, rnd));
    }

    // Every grade page: ten problems in order, no token left, the tag's answer is the
    // value of its explanation and carries the unit.
    void gradePages_data()
    {
        QTest::addColumn<long>("code");
        QTest::newRow("一年级") << 7L;
        QTest::newRow("二年级") << 6L;
        QTest::newRow("三年级") << 9L;
    }
    void gradePages()
    {
        QFETCH(long, code);
        TestProgram p(gradeFilesFolder());
        for (int seed = 1; seed <= 40; ++seed) {
            p.state->rnd.seed(seed);
            const QString page = exercise::DrawPage(*p.state, u'?', code, nullptr);
            QVERIFY(page.endsWith(kEnd));
            for (const char* token : {"(x=", "(y=", "(l=", "(z=", "qiuu"}) QVERIFY2(!page.contains(QLatin1String(token)), token);
            const auto f = fields(page);
            QCOMPARE(f.size(), size_t(10));
            qsizetype at = 0;
            for (int i = 1; i <= 10; ++i) {
                at = page.indexOf(QStringLiteral("%1：").arg(i), at);
                QVERIFY(at >= 0);
                const QString tag = f[size_t(i - 1)].tag;
                QVERIFY2(!tag.contains(QLatin1Char(' ')), qPrintable(tag));
                const QString answer = tag.section(QLatin1Char('|'), 0, 0);
                const QString explanation = tag.section(QLatin1Char('|'), 1);
                QVERIFY2(explanation.endsWith(QLatin1Char('=') + answer), qPrintable(tag));
                const qsizetype digits = answer.indexOf(QRegularExpression(QStringLiteral("[^0-9.]")));
                QVERIFY2(digits > 0, qPrintable(tag)); // a number, then its unit
                const QString number = answer.left(digits);
                QVERIFY2(number.toDouble() >= 0, qPrintable(tag));
                if (!explanation.contains(QStringLiteral("除以"))) {
                    bool ok = false;
                    const double v = EvalExpression(explanation.section(QLatin1Char('='), 0, 0), &ok);
                    QVERIFY(ok);
                    QCOMPARE(QString::number(v), number);
                }
            }
        }
    }

    void pageLineShape()
    {
        TestProgram p(gradeFilesFolder());
        p.state->options.answerFieldHeight = QStringLiteral("32");
        p.state->options.answerFieldFontSize = QStringLiteral("22");
        const QString page = WordProblemPageFromLines(*p.state, fixtureLines(QStringLiteral("ten_lines.txt")));
        QVERIFY(page.startsWith(QStringLiteral(
            "1：第一行有1个，再来多少个？<br>答案 =  <input class=text  style='height:32;font-size:22pt'  name=answer1 type=text size=11 tag=2个|1+1=2个><br><br>"
            "2：第二行有2个")));
    }

    // Ten lines: all of them, in file order, on every page.
    void tenLinesKeepFileOrder()
    {
        TestProgram p(gradeFilesFolder());
        installGradeFile(p, QStringLiteral("ten_lines.txt"));
        for (int seed = 1; seed <= 20; ++seed) {
            p.state->rnd.seed(seed);
            const auto f = fields(exercise::DrawPage(*p.state, u'?', 7, nullptr));
            QCOMPARE(f.size(), size_t(10));
            for (int i = 1; i <= 10; ++i) QCOMPARE(f[size_t(i - 1)].tag.section(QLatin1Char('|'), 0, 0), QStringLiteral("%1个").arg(i + 1));
        }
    }

    // Fewer usable lines than ten: every usable line once, and the page still ends.
    void shortAndBrokenFiles_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("answers");
        QTest::newRow("three problems and two other lines") << "short.txt" << QStringList{"5本", "4支", "4朵"};
        QTest::newRow("ten broken lines and four good ones") << "malformed.txt" << QStringList{"10个", "20个", "30个", "40个"};
        QTest::newRow("a draw that divides by zero is redrawn") << "sometimes_zero.txt" << QStringList{"6块"};
    }
    void shortAndBrokenFiles()
    {
        QFETCH(QString, fixture);
        QFETCH(QStringList, answers);
        TestProgram p(gradeFilesFolder());
        installGradeFile(p, fixture);
        for (int seed = 1; seed <= 20; ++seed) {
            p.state->rnd.seed(seed);
            const QString page = exercise::DrawPage(*p.state, u'?', 7, nullptr);
            QVERIFY(page.endsWith(kEnd));
            QStringList got;
            for (const Field& f : fields(page)) got << f.tag.section(QLatin1Char('|'), 0, 0);
            QCOMPARE(got, answers);
        }
    }

    void missingOrEmptyFile()
    {
        TestProgram p(gradeFilesFolder());
        QVERIFY(QFile::remove(p.state->programPath(QStringLiteral("\\一年级应用题.txt"))));
        QCOMPARE(exercise::DrawPage(*p.state, u'?', 7, nullptr), QString());
        QCOMPARE(p.ui.shown, QStringList{QStringLiteral("找不到应用题文件：一年级应用题.txt")});

        QVERIFY(textfile::writeGbk(p.state->programPath(QStringLiteral("\\二年级应用题.txt")), QString()));
        QCOMPARE(exercise::DrawPage(*p.state, u'?', 6, nullptr), kEnd);
    }

    // Through the node click: the page lands in the pane inside the font wrapper.
    void nodeClickShowsThePage()
    {
        TestProgram p(gradeFilesFolder());
        p.state->tree.add(QString(), QStringLiteral("q5"), QStringLiteral("低年级应用题"), 4, 4).tag = QStringLiteral("?0");
        p.state->tree.add(QStringLiteral("q5"), QStringLiteral("q55"), QStringLiteral("三年级"), 1, 2).tag = QStringLiteral("?9");
        p.click(QStringLiteral("q55"));
        auto doc = p.state->mainPane.document();
        QVERIFY(p.body().startsWith(QStringLiteral("<font size=\"3\">1：")));
        QVERIFY(doc->first(QStringLiteral("answer10")));
        QVERIFY(!doc->first(QStringLiteral("answer11")));
        QCOMPARE(doc->first(QStringLiteral("finish"))->attribute(QStringLiteral("value")), QStringLiteral("查看答案"));
    }
};

QTEST_GUILESS_MAIN(WordProblemsTest)
#include "word_problems_test.moc"
