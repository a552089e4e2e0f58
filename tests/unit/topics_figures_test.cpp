// Figure measures: the tags of fixed problems, the drawn pages by their invariants,
// the Chinese-numeral pages at every page size, the pictures and conversions.
#include "support/test_program.h"
#include "topics/chinese_numerals.h"
#include "topics/figure_measure_pages.h"
#include "topics/topics.h"
#include "topics/unit_tables.h"

#include <QRegularExpression>
#include <QtTest>

namespace {
// Builds a MainWindowState on the program folder with a queued UI and a settings file in a
// temporary folder. f is declared after ui and tmp, so it is built after them and destroyed before
// them.
struct Gen {
    QueuedUi ui;
    QTemporaryDir tmp;
    std::unique_ptr<MainWindowState> f;
    Gen()
    {
        f = std::make_unique<MainWindowState>(QStringLiteral(TAVORIN_PROGRAM_DIR), ui, std::make_unique<SettingsStore>(tmp.filePath(QStringLiteral("s.ini"))));
    }
};

// This is the closing submit line that every counted, picture and conversion page must end with.
const QString kEnd = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; <input class=button name=finish type=button size=7 value=提交答案 tag=十><br><br>");

struct Line {
    int number = 0;
    QString question, name, tag, unit;
};

// Every problem of a page: number, question, field name, tag and unit.
QList<Line> problems(const QString& page)
{
    // Lazy groups take the question up to the space before the field, the tag up to the closing
    // bracket, and the unit up to the next <br><br>.
    static const QRegularExpression re(QStringLiteral(
        "第(\\d+)题：(.*?) <input class=text  style='height:21;font-size:12pt'  name=(answer\\d+) type=text size=7 tag=([^>]*)>(.*?)<br><br>"));
    QList<Line> out;
    for (auto it = re.globalMatch(page); it.hasNext();) {
        const auto m = it.next();
        out.append({m.captured(1).toInt(), m.captured(2), m.captured(3), m.captured(4), m.captured(5)});
    }
    return out;
}

QList<long long> numbersIn(const QString& s)
{
    // The decimal part is matched with the number so that 12.5 stays one entry and does not shift
    // later positions; callers read only positions that hold whole numbers.
    static const QRegularExpression re(QStringLiteral("\\d+(\\.\\d+)?"));
    QList<long long> out;
    for (auto it = re.globalMatch(s); it.hasNext();) out << it.next().captured(0).toLongLong();
    return out;
}
} // namespace

class TopicsFiguresTest : public QObject {
    Q_OBJECT
private slots:
    void fixedTags_data()
    {
        QTest::addColumn<long>("code");
        QTest::addColumn<long>("count");
        QTest::addColumn<int>("i");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("unit");
        // Each row holds a page code, a page size, a problem number, and the expected tag and unit
        // text.
        struct Row { long code; long count; int i; const char16_t* tag; const char16_t* unit; };
        const Row rows[] = {
            {5725702, 10, 1, u"1", u" 平方厘米"}, {5725702, 10, 10, u"100", u" 平方厘米"}, {5725716, 10, 7, u"7", u" 厘米"},
            {5725707, 10, 7, u"153.86", u" 平方厘米"}, {5725707, 10, 10, u"314", u" 平方厘米"}, {5725719, 10, 10, u"62.8", u" 厘米"},
            {5725711, 10, 1, u"37.68", u" 立方厘米"}, {5725711, 50, 31, u"106106.9", u" 立方厘米"},
            {5725712, 10, 1, u"12.56", u" 立方厘米"}, {5725712, 50, 45, u"104093.09", u" 立方厘米"},
            {5725713, 10, 1, u"62.8", u" 平方厘米"}, {5725704, 10, 2, u"13.5", u" 平方厘米"}, {5725706, 10, 1, u"4", u" 平方厘米"},
            {5725722, 10, 1, u"52", u" 平方厘米"}, {5725710, 10, 1, u"24", u" 立方厘米"}, {5725709, 10, 3, u"27", u" 立方厘米"},
            {5725721, 10, 2, u"24", u" 平方厘米"},
            {5725703, 10, 1, u"六", u" 分之一平方厘米"}, {5725703, 10, 10, u"一百三十二", u" 分之一平方厘米"},
            {5725703, 20, 12, u"一百八十二", u" 分之一平方厘米"}, {5725705, 10, 1, u"八", u" 分之一平方厘米"},
            {5725705, 10, 10, u"一百四十三", u" 分之一平方厘米"}, {5725705, 20, 12, u"一百九十五", u" 分之一平方厘米"},
            {5725718, 10, 1, u"十", u" 厘米"}, {5725718, 10, 10, u"四十六", u" 厘米"},
            // Beyond 199 on the larger pages.
            {5725703, 20, 13, u"二百一十", u" 分之一平方厘米"}, {5725703, 50, 50, u"二千六百五十二", u" 分之一平方厘米"},
            {5725705, 50, 50, u"二千七百零三", u" 分之一平方厘米"}, {5725718, 50, 49, u"二百零二", u" 厘米"},
            {5725718, 50, 50, u"二百零六", u" 厘米"},
        };
        for (const Row& r : rows)
            QTest::addRow("%ld/%ld/%d", r.code, r.count, r.i) << r.code << r.count << r.i << QString::fromUtf16(r.tag) << QString::fromUtf16(r.unit);
    }
    void fixedTags()
    {
        QFETCH(long, code);
        QFETCH(long, count);
        QFETCH(int, i);
        QFETCH(QString, tag);
        QFETCH(QString, unit);
        Gen g;
        // The page size must be set before the page is built.
        g.f->options.problemCount = count;
        const QList<Line> ls = problems(FigureMeasuresPage(*g.f, code));
        QCOMPARE(ls.size(), int(count));
        QCOMPARE(ls[i - 1].tag, tag);
        QCOMPARE(ls[i - 1].unit, unit);
    }

    void countedPages_data()
    {
        QTest::addColumn<long>("code");
        // Every code from 5725702 to 5725722 except the conversion pages 5725714 and 5725715,
        // which hold ten problems whatever the size.
        for (long code : {5725702L, 5725703L, 5725704L, 5725705L, 5725706L, 5725707L, 5725708L, 5725709L, 5725710L, 5725711L, 5725712L,
                          5725713L, 5725716L, 5725717L, 5725718L, 5725719L, 5725720L, 5725721L, 5725722L})
            QTest::addRow("%ld", code) << code;
    }
    void countedPages()
    {
        QFETCH(long, code);
        Gen g;
        for (long count : {10L, 20L, 50L}) {
            g.f->options.problemCount = count;
            const QString page = FigureMeasuresPage(*g.f, code);
            // Counted pages start with an explanation, not with problem 1.
            QVERIFY(!page.startsWith(QStringLiteral("第")));
            QVERIFY(page.endsWith(kEnd));
            const QList<Line> ls = problems(page);
            QCOMPARE(ls.size(), int(count));
            for (int i = 1; i <= count; ++i) {
                QCOMPARE(ls[i - 1].number, i);
                QCOMPARE(ls[i - 1].name, QStringLiteral("answer%1").arg(i));
                // QVERIFY2 names the code and problem whose tag is empty.
                QVERIFY2(!ls[i - 1].tag.isEmpty(), qPrintable(QStringLiteral("%1 %2").arg(code).arg(i)));
            }
            // Pages without draws are the same on every call.
            if (code != 5725708 && code != 5725717 && code != 5725720) QCOMPARE(FigureMeasuresPage(*g.f, code), page);
        }
    }

    void chineseNumeralPagesWriteEveryValue()
    {
        Gen g;
        g.f->options.problemCount = 50;
        for (long code : {5725703L, 5725705L, 5725718L}) {
            const QList<Line> ls = problems(FigureMeasuresPage(*g.f, code));
            for (long long i = 1; i <= 50; ++i) {
                // Lengths grow with the problem number. For 5725703, problem 1 has a = 3, b = 2
                // and area 6, and problem 50 has 52 × 51 = 2652. 5725705 starts a at 4, giving 8
                // and then 53 × 51 = 2703. 5725718 takes 2a + 2b, giving 10 and then 206.
                const long long a = code == 5725705 ? i + 3 : i + 2, b = i + 1;
                const long long answer = code == 5725718 ? 2 * a + 2 * b : a * b;
                QCOMPARE(ls[i - 1].tag, ChineseNumeralShort(answer));
                // The question writes a as a Chinese numeral, followed by that page's unit text.
                QVERIFY(ls[i - 1].question.contains(ChineseNumeralShort(a) + (code == 5725718 ? QStringLiteral("厘米，") : QStringLiteral("分之一厘米，"))));
            }
        }
        QCOMPARE(problems(FigureMeasuresPage(*g.f, 5725703))[0].question,
                 QStringLiteral("长方形的长是三分之一厘米，宽是二分之一厘米，<br>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;那么长方形的面积 = "));
    }

    void exampleLine()
    {
        Gen g;
        const QString page = FigureMeasuresPage(*g.f, 5725703);
        // The page opens with the formula and the note to answer in Chinese characters, then
        // problem 1 complete with its field.
        QVERIFY(page.startsWith(QStringLiteral("设长方形的长是a，宽是b，那么长方形的面积S=a×b，求以下边长的长方形的面积：<br>（答案用汉字写）<br><br>"
                                               "第1题：长方形的长是三分之一厘米，宽是二分之一厘米，<br>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;那么长方形的面积 =  "
                                               "<input class=text  style='height:21;font-size:12pt'  name=answer1 type=text size=7 tag=六> 分之一平方厘米<br><br>")));
    }

    void roundedForms_data()
    {
        QTest::addColumn<long long>("num");
        QTest::addColumn<long long>("den");
        QTest::addColumn<QString>("text");
        // Sector areas α/360 × 3.14 × r², over 36000.
        QTest::newRow("r1 a1") << 1LL * 314 * 1 << 36000LL << QStringLiteral("0.01");
        QTest::newRow("r10 a90") << 90LL * 314 * 100 << 36000LL << QStringLiteral("78.50");
        QTest::newRow("r50 a179") << 179LL * 314 * 2500 << 36000LL << QStringLiteral("3903.19");
        // 6 × 314 × 2025 / 36000 = 105.975 sits exactly on a half and rounds up to 105.98.
        QTest::newRow("r45 a6 half") << 6LL * 314 * 2025 << 36000LL << QStringLiteral("105.98");
        // Cones 3.14 × r² × h ÷ 3, over 300.
        QTest::newRow("cone 1") << 314LL * 4 * 3 << 300LL << QStringLiteral("12.56");
        // With r = 46 and h = 47, 314 × 2116 × 47 / 300 = 104093.093…, kept as 104093.09.
        QTest::newRow("cone 45") << 314LL * 46 * 46 * 47 << 300LL << QStringLiteral("104093.09");
        // A whole value still gets two zero decimals.
        QTest::newRow("whole") << 100LL << 100LL << QStringLiteral("1.00");
    }
    void roundedForms()
    {
        QFETCH(long long, num);
        QFETCH(long long, den);
        QFETCH(QString, text);
        QCOMPARE(figurepages::R(figurepages::HundredthsHalfUp(num, den)), text);
    }

    void drawnPages()
    {
        Gen g;
        g.f->options.problemCount = 50;
        for (int seed = 1; seed <= 20; ++seed) {
            // Reseeding gives each pass a different but repeatable draw.
            g.f->rnd.seed(seed);
            for (const Line& l : problems(FigureMeasuresPage(*g.f, 5725717))) {
                const QList<long long> n = numbersIn(l.question); // base, area
                // Problem i has base i + 1 and a drawn height h from i + 1 to i + 3, given in the
                // tag. The stated area is h × (i + 1) / 2, e.g. 3 for i = 1 and h = 3.
                const long long i = l.number, h = l.tag.toLongLong();
                QCOMPARE(n[0], i + 1);
                QVERIFY(h >= i + 1 && h <= i + 3);
                QVERIFY(l.question.contains(QStringLiteral("面积是") + figurepages::S(double(h * (i + 1)) / 2) + QStringLiteral("平方厘米")));
            }
            for (long code : {5725708L, 5725720L}) {
                for (const Line& l : problems(FigureMeasuresPage(*g.f, code))) {
                    const QList<long long> n = numbersIn(l.question); // radius, angle
                    // The radius is the problem number; the angle is drawn from 1 to 179 degrees.
                    const long long r = l.number, a = n[1];
                    QCOMPARE(n[0], r);
                    QVERIFY(a >= 1 && a <= 179);
                    // The area is computed as in roundedForms. The perimeter is two radii plus the
                    // arc, 2r + α/360 × 2 × 3.14 × r, which over 36000 becomes 72000r + 628αr.
                    const long long hundredths = code == 5725708 ? figurepages::HundredthsHalfUp(a * 314 * r * r, 36000)
                                                                 : figurepages::HundredthsHalfUp(72000 * r + 628 * a * r, 36000);
                    QCOMPARE(l.tag, figurepages::R(hundredths));
                    QVERIFY(l.tag.count(QLatin1Char('.')) <= 1 && l.tag.section(QLatin1Char('.'), 1).size() <= 2);
                }
            }
        }
        // The sector perimeter: two radii and the arc.
        QVERIFY(FigureMeasuresPage(*g.f, 5725720).startsWith(QStringLiteral("设扇形的半径是r，扇形的角度是α度，那么扇形的周长")));
        // For r = 10 and α = 90, (720000 + 565200) / 36000 = 35.7, written 35.70.
        QCOMPARE(figurepages::R(figurepages::HundredthsHalfUp(72000 * 10 + 628 * 90 * 10, 36000)), QStringLiteral("35.70"));
    }

    void picturePage()
    {
        Gen g;
        g.f->options.problemCount = 50;
        // The picture page ignores the page size of 50 and always holds ten problems.
        const QString page = FigureMeasuresPage(*g.f, 5725723);
        QVERIFY(page.startsWith(QStringLiteral("下面图形中组合体都是由边长1厘米的正方体组成")));
        QVERIFY(page.endsWith(kEnd));
        const QList<Line> ls = problems(page);
        QCOMPARE(ls.size(), 10);
        // These are the fixed surface areas of the ten pictures, in problem order.
        const QStringList areas{"18", "22", "28", "34", "36", "32", "40", "44", "52", "48"};
        for (int k = 1; k <= 10; ++k) {
            QCOMPARE(ls[k - 1].tag, areas[k - 1]);
            // The image path uses a backslash before the file name.
            QCOMPARE(ls[k - 1].question, QStringLiteral("<br><img src=zimu\\x%1.png><br>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;这个组合体的表面积 = ").arg(k));
            QCOMPARE(ls[k - 1].unit, QStringLiteral(" 平方厘米"));
            QFile png(QStringLiteral(TAVORIN_PROGRAM_DIR "/zimu/x%1.png").arg(k));
            QVERIFY(png.open(QIODevice::ReadOnly));
            // Each picture exists in the program folder's zimu directory and begins with the
            // standard PNG signature.
            QVERIFY(png.read(8) == QByteArray("\x89PNG\r\n\x1a\n", 8));
        }
    }

    void conversionPages()
    {
        Gen g;
        // Page size 20 is set, yet the conversion pages still hold ten problems.
        g.f->options.problemCount = 20;
        for (int seed = 1; seed <= 30; ++seed) {
            g.f->rnd.seed(seed);
            for (bool volume : {false, true}) {
                const QString page = FigureMeasuresPage(*g.f, volume ? 5725715 : 5725714);
                QVERIFY(page.startsWith(QStringLiteral("第1题：")));
                QVERIFY(page.endsWith(kEnd));
                const QList<Line> ls = problems(page);
                QCOMPARE(ls.size(), 10);
                for (const Line& l : ls) {
                    // The expected units and factor come from the area or volume table row for
                    // that question number.
                    const ConversionRow& r = RowForQuestion(volume ? VolumeTable() : AreaTable(), l.number);
                    const long long v = numbersIn(l.question).value(0);
                    // The value is drawn from 2 to 9, and the tag must be that value times the
                    // row's factor.
                    QVERIFY(v >= 2 && v <= 9);
                    QCOMPARE(l.question, QString::number(v) + r.LargeUnit + QStringLiteral(" = "));
                    QCOMPARE(l.tag, QString::number(v * r.Factor));
                    QCOMPARE(l.unit, QStringLiteral(" ") + r.SmallUnit);
                }
                // Question 6 of the volume page converts into cubic decimetres.
                if (volume) QCOMPARE(ls[5].unit, QStringLiteral(" 立方分米"));
            }
        }
    }

    void conceptsAndOtherCodes()
    {
        Gen g;
        // Page 5725701 is plain text with no answer fields.
        const QString concepts = FigureMeasuresPage(*g.f, 5725701);
        QVERIFY(concepts.startsWith(QStringLiteral("　　<b>面积：")));
        QVERIFY(concepts.endsWith(QStringLiteral("体积是1立方米。")));
        QVERIFY(!concepts.contains(QStringLiteral("<input")));
        // Codes just outside 5725701–5725723 and a shorter code give an empty page.
        for (long code : {57257L, 5725700L, 5725724L}) QCOMPARE(FigureMeasuresPage(*g.f, code), QString());
    }
};

QTEST_GUILESS_MAIN(TopicsFiguresTest)
#include "topics_figures_test.moc"
