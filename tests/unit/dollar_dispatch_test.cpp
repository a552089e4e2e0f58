// The "$" family: which generator each code reaches, the group codes, the instruction
// lines, the clock panel, the time questions and the time-conversion pages; and the
// generator calls of the "{" family.
#include "pages/exercise_kind.h"
#include "pages/node_tag.h"
#include "pages/time_question_texts.h"
#include "support/test_program.h"
#include "topics/topics.h"

#include <QRegularExpression>
#include <QtTest>
#include <functional>

namespace {
// Builds a separate MainWindowState with its own settings file in a temporary folder. ui and tmp
// are declared before f, so they are constructed before it and destroyed after it. Two Gen objects
// seeded alike draw the same random numbers.
struct Gen {
    QueuedUi ui;
    QTemporaryDir tmp;
    std::unique_ptr<MainWindowState> f;
    Gen()
    {
        f = std::make_unique<MainWindowState>(QStringLiteral(TAVORIN_PROGRAM_DIR), ui, std::make_unique<SettingsStore>(tmp.filePath(QStringLiteral("s.ini"))));
    }
};

using Generator = std::function<QString(MainWindowState&, long)>;

// The intro texts and button lines are compared verbatim with the pages. kSubmit ends the
// time-conversion pages and kShow ends the page of time questions.
const QString kReadIntro = QStringLiteral("看看那你能否正确读出这些数字？请在文本框里输入汉字！<br><br>");
const QString kWriteIntro = QStringLiteral("看看那你能否正确写出这些数字？请在文本框里输入阿拉伯数字！<br><br>");
const QString kSubmit = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; <input class=button name=finish type=button size=7 value=提交答案 tag=十><br><br>");
const QString kShow = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; <input class=button name=finish type=button size=7 value=查看答案 tag=十><br><br>");
} // namespace

// Lets the std::function type be stored in a QTest data column.
Q_DECLARE_METATYPE(Generator)

class DollarDispatchTest : public QObject {
    Q_OBJECT
private slots:
    // Each group adds a row for the group code itself and one row for every code from first to
    // last inclusive, all expecting the same generator and intro. For example, 77977 gives rows
    // 77977, 7797701, 7797702 and 7797703. Rows are named after their code.
    void generatorReached_data()
    {
        QTest::addColumn<long>("code");
        QTest::addColumn<Generator>("generator");
        QTest::addColumn<QString>("intro");
        struct Group { long group; long first; long last; Generator g; QString intro; };
        const Group groups[] = {
            {77977, 7797701, 7797703, &ClockIntervalsPage, {}},          {72347, 7234701, 7234705, &TimeArithmeticPage, {}},
            {78997, 7899701, 7899707, &MoneyPage, {}},      {87946, 8794601, 8794609, &UnitConversionPage, {}},
            {57429, 5742901, 5742915, &ReverseMultiplicationPage, {}},         {96821, 9682101, 9682104, &NumberReadingPage, kReadIntro},
            {96822, 9682201, 9682204, &NumberWritingPage, kWriteIntro}, {91253, 9125301, 9125304, &NumberOrderingPage, {}},
            {77877, 7787701, 7787704, &ComplementsPage, {}},      {57257, 5725701, 5725723, &FigureMeasuresPage, {}},
            {77277, 7727701, 7727704, &AveragesPage, {}}, {98725, 9872501, 9872504, &ProportionsPage, {}},
            {7968, 79681, 79688, &LinearEquationsPage, {}},
        };
        for (const Group& g : groups) {
            QTest::addRow("%ld", g.group) << g.group << g.g << g.intro;
            for (long c = g.first; c <= g.last; ++c) QTest::addRow("%ld", c) << c << g.g << g.intro;
        }
        for (long c : {791L, 792L}) QTest::addRow("%ld", c) << c << Generator(&ClockReadingPage) << QString();
        for (long c : {751L, 761L}) QTest::addRow("%ld", c) << c << Generator(&SecondsToMinutesPage) << QString();
    }
    void generatorReached()
    {
        // The page is the generator's own, drawn from the same random numbers.
        QFETCH(long, code);
        QFETCH(Generator, generator);
        QFETCH(QString, intro);
        Gen a, b;
        // Both states get seed 11, so the dispatched draw and the direct generator call consume
        // the same random sequence. The expected page is the intro followed by the generator's
        // output.
        a.f->rnd.seed(11);
        b.f->rnd.seed(11);
        QCOMPARE(exercise::DrawPage(*a.f, u'$', code, nullptr), intro + generator(*b.f, code));
    }

    // Group codes and the other listed codes give an empty page, while the reading and writing
    // group codes give their intro alone. Together with generatorReached, this means those
    // generators return nothing for a group code.
    void emptyAndFixedPages()
    {
        Gen g;
        for (long code : {7L, 77977L, 72347L, 78997L, 87946L, 57429L, 91253L, 77877L, 77277L, 98725L, 7968L, 57257L, 79L, 70L, 0L})
            QCOMPARE(exercise::DrawPage(*g.f, u'$', code, nullptr), QString());
        QCOMPARE(exercise::DrawPage(*g.f, u'$', 96821, nullptr), kReadIntro);
        QCOMPARE(exercise::DrawPage(*g.f, u'$', 96822, nullptr), kWriteIntro);
        // The group codes go to their generators: a page of money has no clock intervals in it.
        QVERIFY(exercise::DrawPage(*g.f, u'$', 7899701, nullptr).contains(QStringLiteral("元")));
    }

    void clockPanelComesToTheFront()
    {
        Gen g;
        // Code 77 gives no page but moves the clock panel to the front of the z-order.
        QCOMPARE(exercise::DrawPage(*g.f, u'$', 77, nullptr), QString());
        QCOMPARE(g.f->zOrder.first(), ScreenPane::ClockPanel);
        // The next node click brings the main pane back.
        TreeNode& n = g.f->tree.add(QString(), QStringLiteral("q71"), QStringLiteral("时转分（简单）"), 1, 2);
        n.tag = QStringLiteral("$71");
        g.f->onNodeClicked(&n);
        QCOMPARE(g.f->zOrder.first(), ScreenPane::Main);
        QVERIFY(g.f->mainPane.document()->body()->innerHTML().contains(QStringLiteral("name=\"answer1\"")));
    }

    void timeQuestions()
    {
        Gen g;
        const QString page = exercise::DrawPage(*g.f, u'$', 78, nullptr);
        QCOMPARE(page,
                 QStringLiteral("各个年级的时间题：<br><br>"
                                "2年级题.你今天早上7点30分起床，请把钟表调到7点30分。不错，你现在把钟表调到7点30分了，那么现在的时间就是7点30分吗？<br><br>"
                                "3年级题.父亲每天工作8小时，母亲每天工作27600秒，谁工作时间长，能长多少分钟？<br><br>"
                                "4年级题.现在是21点6分45秒，过了多少秒后是午夜0点整？<br><br>"
                                "5年级题.一列火车9点整从A城市向B城市出发，速度是60公里/小时，另一列火车10点整从B城市向A城市出发，速度是90公里/小时，AB两个城市相距500公里，那么这两辆火车在什么时刻相遇？<br><br>"
                                "6年级题.接上题，速度60公里/小时的火车长度是50米，速度90公里/小时的火车长度是100米，问在车头相遇之后多少秒车尾相遇?<br><br>")
                     + kShow);
        // The stored texts say 年纪 where the page shows 年级, so the page is built from the texts
        // with that word replaced.
        QVERIFY(!page.contains(QStringLiteral("年纪")));
        // The stored texts keep their own wording; the answers stand in texts.timeQuestionAnswers.
        QCOMPARE(g.f->texts.timeQuestions.count(QStringLiteral("年纪")), 6);
        // Five non-empty CRLF-separated answer lines, from grade 2 to grade 6.
        QCOMPARE(g.f->texts.timeQuestionAnswers.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size(), 5);
        QVERIFY(g.f->texts.timeQuestionAnswers.startsWith(QStringLiteral("2年纪答案：当然不是了")));
        QVERIFY(g.f->texts.timeQuestionAnswers.endsWith(QStringLiteral("6年纪答案：3.6秒\r\n")));
    }

    void timeConversions_data()
    {
        QTest::addColumn<long>("code");
        QTest::addColumn<long>("count");
        // Codes 71 to 76, each with 10 and with 50 problems, make 12 rows.
        for (long code = 71; code <= 76; ++code)
            for (long count : {10L, 50L}) QTest::addRow("%ld/%ld", code, count) << code << count;
    }
    void timeConversions()
    {
        QFETCH(long, code);
        QFETCH(long, count);
        Gen g;
        g.f->options.problemCount = count;
        // One answer box exactly as the page writes it; its tag holds the expected answer.
        auto field = [](const QString& name, long long i, long long tag) {
            return QStringLiteral(" <input class=text  style='height:21;font-size:12pt'  name=%1%2 type=text size=7 tag=%3>").arg(name).arg(i).arg(tag);
        };
        // Captures the problem number, the first number and the optional minutes and seconds; a
        // missing capture converts to 0. For "135分=", group 2 is 135 and the trailing 分? takes the
        // unit. The lazy .*? stops at the first <br><br>, so each match is one problem.
        static const QRegularExpression line(QStringLiteral("第(\\d+)题：(\\d+)(?:小时(\\d+)分(?:(\\d+)秒)?)?分?=.*?<br><br>"));
        // Twenty-five seeds, so the range checks see many different draws.
        for (int seed = 1; seed <= 25; ++seed) {
            g.f->rnd.seed(seed);
            const QString page = exercise::DrawPage(*g.f, u'$', code, nullptr);
            QVERIFY(page.startsWith(QStringLiteral("第1题：")));
            QVERIFY(page.endsWith(kSubmit));
            long long i = 0;
            for (auto it = line.globalMatch(page); it.hasNext();) {
                const auto m = it.next();
                ++i;
                QCOMPARE(m.captured(1).toLongLong(), i);
                const long long a = m.captured(2).toLongLong(), mm = m.captured(3).toLongLong(), s = m.captured(4).toLongLong();
                QString expected = QStringLiteral("第%1题：").arg(i);
                // Codes 71 and 72 turn hours and minutes into minutes: 3 hours 20 minutes expects
                // tag 200.
                if (code <= 72) {
                    QVERIFY(code == 71 ? (a >= 2 && a <= 9) : (a >= 11 && a <= 108));
                    QVERIFY(mm >= 1 && mm <= 59);
                    expected += QStringLiteral("%1小时%2分=").arg(a).arg(mm) + field(QStringLiteral("answer"), i, 60 * a + mm) + QStringLiteral("分");
                } else if (code <= 74) {
                    QVERIFY(code == 73 ? (a >= 1 && a <= 8) : (a >= 11 && a <= 108));
                    QVERIFY(mm >= 1 && mm <= 59 && s >= 1 && s <= 59);
                    expected += QStringLiteral("%1小时%2分%3秒=").arg(a).arg(mm).arg(s) + field(QStringLiteral("answer"), i, (60 * a + mm) * 60 + s)
                              + QStringLiteral("秒");
                } else {
                    QVERIFY(a >= 61 && a <= (code == 75 ? 999 : 9999));
                    expected += QStringLiteral("%1分=").arg(a) + field(QStringLiteral("answerleft"), i, a / 60) + QStringLiteral("小时")
                              + field(QStringLiteral("answerright"), i, a % 60) + QStringLiteral("分");
                }
                // The whole match must equal the expected problem, answer box included.
                QCOMPARE(m.captured(0), expected + QStringLiteral("<br><br>"));
            }
            // i counts the problems the pattern matched, so it must equal problemCount.
            QCOMPARE(i, count);
        }
    }

    void braceGenerators()
    {
        // The "{" codes of the generators give the generator's page; the others nothing yet.
        const std::pair<long, Generator> calls[] = {
            {9010, &FourNumberChainsPage}, {9018, &FourNumberChainsPage}, {9019, &FourNumberChainsPage}, {9023, &FourNumberChainsPage},
            {8888701, &PrimeFactorisationPage}, {8888702, &PrimeFactorisationPage}, {8888704, &PrimeFactorisationPage},
            {7537501, &BankInterestPage}, {7537507, &BankInterestPage}, {7537508, &BankInterestPage},
            {7598901, &SquaresAndCubesPage}, {7598903, &SquaresAndCubesPage},
        };
        // Each code runs on two states seeded 5, comparing the dispatched page with the direct
        // generator call.
        for (const auto& [code, generator] : calls) {
            Gen a, b;
            a.f->rnd.seed(5);
            b.f->rnd.seed(5);
            QCOMPARE(exercise::DrawPage(*a.f, u'{', code, nullptr), generator(*b.f, code));
        }
        Gen g;
        // These codes, next to the ones used above, give empty pages.
        for (long code : {8888700L, 8888706L, 7537500L, 7537509L, 7598900L, 7598904L}) QCOMPARE(exercise::DrawPage(*g.f, u'{', code, nullptr), QString());
        // After those empty draws, the same state still gives a page for 8888702.
        QVERIFY(!exercise::DrawPage(*g.f, u'{', 8888702, nullptr).isEmpty());
    }

    // FillTimeQuestionTexts keeps question text that is already there and still fills the answers.
    // Page 78 then shows that text with 年纪 replaced, each CRLF turned into <br><br>, and no
    // heading, so the default page's heading comes from the stored text.
    void timeQuestionTextsKeepWhatIsThere()
    {
        Gen g;
        g.f->texts.timeQuestions = QStringLiteral("1年纪题.现在几点？\r\n");
        FillTimeQuestionTexts(g.f->texts);
        QCOMPARE(g.f->texts.timeQuestions, QStringLiteral("1年纪题.现在几点？\r\n"));
        QVERIFY(!g.f->texts.timeQuestionAnswers.isEmpty());
        QCOMPARE(exercise::DrawPage(*g.f, u'$', 78, nullptr), QStringLiteral("1年级题.现在几点？<br><br>") + kShow);
    }
};

QTEST_GUILESS_MAIN(DollarDispatchTest)
#include "dollar_dispatch_test.moc"
