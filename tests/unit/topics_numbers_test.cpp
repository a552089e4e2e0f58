// Complements, squares and cubes, averages, proportions, reading and writing numbers,
// and the lessons these groups open in the second pane.
#include "fixtures/topics2/topics_window.h"
#include "topics/chinese_numerals.h"
#include "topics/mean_text.h"
#include "topics/topics.h"

#include <QtTest>
#include <functional>

using Generator = std::function<QString(MainWindowState&, long)>;
// Registers the page-function type so a data column can carry a generator.
Q_DECLARE_METATYPE(Generator)

class TopicsNumbersTest : public QObject {
    Q_OBJECT
private slots:
    void lessonsOpenInTheSecondPane_data()
    {
        QTest::addColumn<Generator>("generator");
        QTest::addColumn<long>("code");
        QTest::addColumn<QString>("address");
        QTest::newRow("complements") << Generator(ComplementsPage) << 7787701L << "/zimu/补数.htm";
        QTest::newRow("averages") << Generator(AveragesPage) << 7727701L << "/zimu/平均数.htm";
        QTest::newRow("proportions") << Generator(ProportionsPage) << 9872501L << "/zimu/bili.htm";
        // The ordering lesson address uses backslashes and is appended to the program path
        // unchanged.
        QTest::newRow("ordering") << Generator(NumberOrderingPage) << 9125301L << "\\zimu\\paixu.htm";
    }
    void lessonsOpenInTheSecondPane()
    {
        QFETCH(Generator, generator);
        QFETCH(long, code);
        QFETCH(QString, address);
        struct Recorder : PageLoader {
            QStringList urls;
            void load(BrowserPane&, const QString& url) override { urls << url; }
        } loader;
        TopicsWindow t;
        t.f.sidePane.setLoader(&loader);
        // The first code of each group yields no problems. Instead the side pane comes to the
        // front and is asked to load the lesson page beside the program.
        QCOMPARE(generator(t.f, code), QString());
        QCOMPARE(t.f.zOrder.first(), ScreenPane::Side);
        QCOMPARE(loader.urls, QStringList{t.f.programPath() + address});
        // The lesson page lies beside the program.
        QVERIFY(QFile::exists(t.f.programPath(address)));
    }

    void groupCodesGiveNothing()
    {
        // Bare group codes, and codes from the other range of reading or writing, give empty
        // pages. They leave the main pane in front, so no lesson is opened.
        TopicsWindow t;
        QCOMPARE(ComplementsPage(t.f, 77877), QString());
        QCOMPARE(AveragesPage(t.f, 77277), QString());
        QCOMPARE(ProportionsPage(t.f, 98725), QString());
        QCOMPARE(NumberReadingPage(t.f, 96821), QString());
        QCOMPARE(NumberWritingPage(t.f, 96822), QString());
        QCOMPARE(NumberReadingPage(t.f, 9682201), QString());
        QCOMPARE(NumberWritingPage(t.f, 9682105), QString());
        QCOMPARE(t.f.zOrder.first(), ScreenPane::Main);
    }

    void complements_data()
    {
        QTest::addColumn<long>("code");
        QTest::addColumn<long long>("base");
        QTest::newRow("100") << 7787702L << 100LL;
        QTest::newRow("1000") << 7787703L << 1000LL;
        QTest::newRow("10000") << 7787704L << 10000LL;
    }
    void complements()
    {
        QFETCH(long, code);
        QFETCH(long long, base);
        // Each line asks base minus x, and its field must hold base - x.
        static const QRegularExpression line(QStringLiteral("第(\\d+)题：(\\d+) - (\\d+) = "));
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            // The seed goes into the window, so each of the forty runs draws different numbers.
            TopicsWindow t(QStringLiteral(TAVORIN_PROGRAM_DIR), seed);
            t.f.options.problemCount = 50;
            const QString page = ComplementsPage(t.f, code);
            QString expected;
            int i = 0;
            for (auto it = line.globalMatch(page); it.hasNext();) {
                const auto m = it.next();
                QCOMPARE(m.captured(2).toLongLong(), base);
                const long long x = m.captured(3).toLongLong();
                // x stays at least 3 away from both 0 and the base. For base 100, x lies in 3–97,
                // and x = 37 expects 63.
                QVERIFY(x >= 3 && x <= base - 3);
                ++i;
                expected += m.captured(0) + startField(QStringLiteral("answer") + QString::number(i), QString::number(base - x))
                          + QStringLiteral("<br><br>");
            }
            QCOMPARE(i, 50);
            // The page must equal the rebuilt lines plus the page end, so no other text appears
            // anywhere.
            QCOMPARE(page, expected + kPageEnd);
        }
    }

    void squaresAndCubes()
    {
        TopicsWindow t;
        // The squares page is fixed. After a note to memorise, its problems run from 11² = 121 to
        // 20² = 400, and building it twice gives the same text.
        const QString squares = SquaresAndCubesPage(t.f, 7598902);
        QVERIFY(squares.startsWith(QStringLiteral("我们应该背下20以内的平方结果。<br><br>第1题：11的平方 = ") + startField("answer1", "121")));
        QVERIFY(squares.contains(QStringLiteral("第10题：20的平方 = ") + startField("answer10", "400") + "<br><br>" + kPageEnd));
        QCOMPARE(SquaresAndCubesPage(t.f, 7598902), squares);
        const auto cubes = pageFields(SquaresAndCubesPage(t.f, 7598903));
        QCOMPARE(cubes.size(), 10);
        // Problem n on the cube page expects n³, from 1 to 1000.
        for (int n = 1; n <= 10; ++n) QCOMPARE(cubes[n - 1].tag, QString::number(n * n * n));
        QVERIFY(SquaresAndCubesPage(t.f, 7598901).startsWith(QStringLiteral("我们应该背下20以内的平方结果。<br><br>第1题：1的平方 = ")));
        // The group code gives only the page end.
        QCOMPARE(SquaresAndCubesPage(t.f, 75989), kPageEnd);
    }

    void meanText_data()
    {
        QTest::addColumn<long long>("sum");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        // The mean always has two decimal places and rounds halves up. 46 / 3 = 15.333… gives
        // 15.33, 47 / 3 = 15.666… gives 15.67, and whole results keep .00.
        QTest::newRow("whole keeps its places") << 45LL << 3 << "15.00";
        QTest::newRow("whole 20") << 60LL << 3 << "20.00";
        QTest::newRow("whole 30") << 90LL << 3 << "30.00";
        QTest::newRow("thirds down") << 46LL << 3 << "15.33";
        QTest::newRow("thirds up") << 47LL << 3 << "15.67";
        QTest::newRow("15.50 keeps its zero") << 62LL << 4 << "15.50";
        QTest::newRow("quarters") << 63LL << 4 << "15.75";
        QTest::newRow("fifths") << 51LL << 5 << "10.20";
    }
    void meanText()
    {
        QFETCH(long long, sum);
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(MeanText(sum, count), text);
    }

    void averages_data()
    {
        QTest::addColumn<long>("code");
        QTest::addColumn<int>("k");
        QTest::newRow("3") << 7727702L << 3;
        QTest::newRow("4") << 7727703L << 4;
        QTest::newRow("5") << 7727704L << 5;
    }
    void averages()
    {
        QFETCH(long, code);
        QFETCH(int, k);
        static const QRegularExpression line(QStringLiteral("第(\\d+)题：([\\d,]+)的平均数 = "));
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            TopicsWindow t(QStringLiteral(TAVORIN_PROGRAM_DIR), seed);
            t.f.options.problemCount = 20;
            const QString page = AveragesPage(t.f, code);
            // Each page starts with the instruction to round and keep two decimals.
            QString expected = QStringLiteral("四舍五入，保留2位小数！<br><br>");
            int i = 0;
            for (auto it = line.globalMatch(page); it.hasNext();) {
                const auto m = it.next();
                const QStringList numbers = m.captured(2).split(QLatin1Char(','));
                QCOMPARE(numbers.size(), k);
                long long sum = 0;
                for (const QString& n : numbers) {
                    // Every averaged number lies from 3 to 47.
                    QVERIFY(n.toInt() >= 3 && n.toInt() <= 47);
                    sum += n.toLongLong();
                }
                // Hundredths, halves up, in whole numbers.
                const long long cents = (sum * 200 + k) / (2 * k);
                // Adding k before dividing by 2k rounds half up. Sum 47 with k = 3 gives (9400 +
                // 3) / 6 = 1567, written 15.67. The hundredths are padded, so 1550 shows 15.50.
                const QString tag = QString::number(cents / 100) + QLatin1Char('.') + QString::number(cents % 100).rightJustified(2, QLatin1Char('0'));
                ++i;
                expected += m.captured(0) + startField(QStringLiteral("answer") + QString::number(i), tag) + QStringLiteral("<br><br>");
            }
            QCOMPARE(i, 20);
            QCOMPARE(page, expected + kPageEnd);
        }
    }

    void proportions_data()
    {
        QTest::addColumn<long>("code");
        QTest::newRow("easy") << 9872502L;
        QTest::newRow("medium") << 9872503L;
        QTest::newRow("hard") << 9872504L;
    }
    void proportions()
    {
        QFETCH(long, code);
        // Problem i uses the i-th coprime pair p:q as its base ratio.
        const QList<QPair<int, int>> pairs = {{2, 3}, {2, 5}, {2, 7}, {2, 9}, {3, 5}, {3, 7}, {3, 9}, {5, 7}, {5, 9}, {7, 9}};
        // Problems 1–5 ask for the first term on the right, and 6–10 for the second. The anchors
        // require each segment to be exactly one problem, with no header.
        static const QRegularExpression askC(QStringLiteral("^第(\\d+)题：(\\d+):(\\d+) =  <input[^>]*name=answer(\\d+) type=text size=7 tag=(\\d+)> : (\\d+)$"));
        static const QRegularExpression askD(QStringLiteral("^第(\\d+)题：(\\d+):(\\d+) = (\\d+) : <input[^>]*name=answer(\\d+) type=text size=7 tag=(\\d+)>$"));
        for (std::uint64_t seed = 1; seed <= 60; ++seed) {
            TopicsWindow t(QStringLiteral(TAVORIN_PROGRAM_DIR), seed);
            t.f.options.problemCount = 50; // ignored
            const QString page = ProportionsPage(t.f, code);
            QVERIFY(page.endsWith(kPageEnd));
            // Removes the page end, then splits the rest into problems.
            const QStringList lines = page.chopped(kPageEnd.size()).split(QStringLiteral("<br><br>"), Qt::SkipEmptyParts);
            QCOMPARE(lines.size(), 10);
            for (int i = 1; i <= 10; ++i) {
                const auto m = (i <= 5 ? askC : askD).match(lines[i - 1]);
                QVERIFY2(m.hasMatch(), qPrintable(lines[i - 1]));
                QCOMPARE(m.captured(1).toInt(), i);
                const long long A = m.captured(2).toLongLong(), B = m.captured(3).toLongLong();
                const long long C = i <= 5 ? m.captured(5).toLongLong() : m.captured(4).toLongLong();
                const long long D = m.captured(6).toLongLong();
                const auto [p, q] = pairs[i - 1];
                QVERIFY(A % p == 0 && B % q == 0 && C % p == 0 && D % q == 0);
                // All four terms are multiples of the pair: A = m1·p, B = m1·q, C = m2·p and D =
                // m2·q. Problem 1 with (2, 3), m1 = 2 and m2 = 5 reads 4:6 = ? : 15 and expects
                // 10.
                const long long m1 = A / p, m2 = C / p;
                QCOMPARE(B, m1 * q);
                QCOMPARE(D, m2 * q);
                QVERIFY(m1 != m2);
                // Each level sets ranges for m1 and m2. Medium also forbids m2 = 2·m1, and hard
                // forbids either being double the other.
                if (code == 9872502) QVERIFY(m1 >= 1 && m1 <= 4 && m2 >= 2 && m2 <= 5);
                if (code == 9872503) QVERIFY(m1 >= 1 && m1 <= 6 && m2 >= 3 && m2 <= 7 && m2 != 2 * m1);
                if (code == 9872504) QVERIFY(m1 >= 1 && m1 <= 7 && m2 >= 4 && m2 <= 9 && m2 != 2 * m1 && m1 != 2 * m2);
            }
        }
    }

    void readingAndWriting_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<long long>("low");
        QTest::addColumn<long long>("high");
        QTest::addColumn<int>("width");
        // Each level bounds the drawn number and sets the size of the answer field.
        QTest::newRow("1") << 1 << 1000LL << 8197LL << 18;
        QTest::newRow("2") << 2 << 10000LL << 81297LL << 18;
        QTest::newRow("3") << 3 << 200000LL << 1609997LL << 24;
        QTest::newRow("4") << 4 << 30000000LL << 240099997LL << 27;
    }
    void readingAndWriting()
    {
        QFETCH(int, level);
        QFETCH(long long, low);
        QFETCH(long long, high);
        QFETCH(int, width);
        // The question text runs to the first space, and the field tag holds the answer.
        static const QRegularExpression line(QStringLiteral("第(\\d+)题：([^ ]+) =  <input class=text  style='height:21;font-size:12pt'  name=answer(\\d+) type=text size=(\\d+) tag=([^>]+)><br><br>"));
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            for (bool reading : {true, false}) {
                TopicsWindow t(QStringLiteral(TAVORIN_PROGRAM_DIR), seed);
                t.f.options.problemCount = 20;
                const QString page = reading ? NumberReadingPage(t.f, 9682100 + level) : NumberWritingPage(t.f, 9682200 + level);
                QString rebuilt;
                int i = 0;
                for (auto it = line.globalMatch(page); it.hasNext();) {
                    const auto m = it.next();
                    ++i;
                    QCOMPARE(m.captured(1).toInt(), i);
                    QCOMPARE(m.captured(3).toInt(), i);
                    QCOMPARE(m.captured(4).toInt(), width);
                    // A reading page shows digits and expects words; a writing page shows words
                    // and expects digits.
                    const QString digits = reading ? m.captured(2) : m.captured(5);
                    const QString words = reading ? m.captured(5) : m.captured(2);
                    const long long n = digits.toLongLong();
                    // Round-tripping through a number rejects leading zeros and any non-digit
                    // text.
                    QCOMPARE(QString::number(n), digits);
                    QVERIFY(n >= low && n <= high);
                    // In both directions, the words must be ChineseReading of the number.
                    QCOMPARE(words, ChineseReading(n));
                    rebuilt += m.captured(0);
                }
                QCOMPARE(i, 20);
                // The page must be exactly the twenty matched lines plus the page end.
                QCOMPARE(page, rebuilt + kPageEnd);
            }
        }
    }
};

QTEST_APPLESS_MAIN(TopicsNumbersTest)
#include "topics_numbers_test.moc"
