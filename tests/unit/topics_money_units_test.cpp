// Money drills and unit conversion pages: invariants over many seeds and the exact
// lines of fixed draws.
#include "base/text_file.h"
#include "support/test_program.h"
#include "topics/topics.h"
#include "topics/unit_tables.h"

#include <QRegularExpression>
#include <QtTest>

namespace {
// Builds a program state over the given program folder, with a settings file in its own temporary
// folder so no test sees another's settings. tmp is declared before f, so it exists when f is
// built and outlives it.
struct Gen {
    QueuedUi ui;
    QTemporaryDir tmp;
    std::unique_ptr<MainWindowState> f;
    explicit Gen(const QString& dir = QStringLiteral(TAVORIN_PROGRAM_DIR))
    {
        f = std::make_unique<MainWindowState>(dir, ui, std::make_unique<SettingsStore>(tmp.filePath(QStringLiteral("s.ini"))));
    }
};

// The submit-button row that every drill page here must end with.
const QString kEnd = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; <input class=button name=finish type=button size=7 value=提交答案 tag=十><br><br>");

// Builds an answer input exactly as the pages write it. Its name is the field name plus the
// problem number, and its tag holds the expected answer. blanks spaces come before name=: two by
// default, and the row's NameGap on conversion pages.
QString field(const QString& name, int i, const QString& tag, int blanks = 2)
{
    return QStringLiteral(" <input class=text  style='height:21;font-size:12pt'") + QString(blanks, QLatin1Char(' ')) + QStringLiteral("name=")
         + name + QString::number(i) + QStringLiteral(" type=text size=7 tag=") + tag + QStringLiteral(">");
}

// The problem lines of a page, in order: each from "第" to its closing "<br><br>".
QStringList lines(const QString& page)
{
    QStringList out;
    // The lazy match stops at the first <br><br>, so each problem gives one entry and any header
    // before 第 is dropped.
    static const QRegularExpression re(QStringLiteral("第\\d+题：.*?<br><br>"));
    for (auto it = re.globalMatch(page); it.hasNext();) out << it.next().captured(0);
    return out;
}

// Tenths of a one-decimal text, or -1.
long long tenths(const QString& s)
{
    // Requires exactly one digit after the point: "12.5" gives 125, while "12" and "12.55" give
    // -1.
    static const QRegularExpression re(QStringLiteral("^(\\d+)\\.(\\d)$"));
    const auto m = re.match(s);
    return m.hasMatch() ? m.captured(1).toLongLong() * 10 + m.captured(2).toLongLong() : -1;
}

// A quantity as the page writes it (shortest form) from tenths.
QString quantity(long long t)
{
    // 125 gives "12.5" and 120 gives "12", so a zero tenth is dropped.
    return t % 10 == 0 ? QString::number(t / 10) : QString::number(t / 10) + QStringLiteral(".") + QString::number(t % 10);
}
} // namespace

class TopicsMoneyUnitsTest : public QObject {
    Q_OBJECT
private slots:
    void moneyOutsideItsCodesIsEmpty()
    {
        Gen g;
        // The group code, the codes just outside 01–07 and zero all give an empty page.
        for (long code : {78997L, 7899700L, 7899708L, 0L}) QCOMPARE(MoneyPage(*g.f, code), QString());
    }

    void moneyPages_data()
    {
        QTest::addColumn<long>("code");
        QTest::addColumn<long>("count");
        for (long code = 7899701; code <= 7899707; ++code)
            for (long count : {10L, 20L, 50L}) QTest::addRow("%ld/%ld", code, count) << code << count;
    }
    void moneyPages()
    {
        QFETCH(long, code);
        QFETCH(long, count);
        Gen g;
        g.f->options.problemCount = count;
        const QString L = QStringLiteral("answerleft"), R = QStringLiteral("answerright");
        // The subtraction page always holds ten problems, whatever the problem count.
        const long expected = code == 7899704 ? 10 : count;
        // Forty seeds vary the draws. Each line is parsed back into its numbers, and the expected
        // answer fields are rebuilt from them.
        for (int seed = 1; seed <= 40; ++seed) {
            g.f->rnd.seed(seed);
            const QString page = MoneyPage(*g.f, code);
            QVERIFY(page.endsWith(kEnd));
            // A header before the first problem on the pages of sums, differences, products and quotients.
            QCOMPARE(page.startsWith(QStringLiteral("第1题：")), code <= 7899702);
            QVERIFY(page.contains(QStringLiteral("<br><br>第1题：")) || code <= 7899702);
            const QStringList ls = lines(page);
            QCOMPARE(ls.size(), expected);
            for (int i = 1; i <= ls.size(); ++i) {
                const QString& l = ls[i - 1];
                const QString open = QStringLiteral("第%1题：").arg(i);
                QRegularExpressionMatch m;
                auto match = [&](const QString& pattern) {
                    m = QRegularExpression(QStringLiteral("^") + pattern + QStringLiteral("$")).match(l);
                    return m.hasMatch();
                };
                // Numeric value of capture group k from the last match.
                auto n = [&](int k) { return m.captured(k).toLongLong(); };
                if (code == 7899701) {
                    // Yuan and jiao are converted to jiao, so 12元5角 expects 10 × 12 + 5 = 125.
                    QVERIFY2(match(QStringLiteral("第\\d+题：(\\d+)元(\\d+)角 = .*")), qPrintable(l));
                    QVERIFY(n(1) >= 1 && n(1) <= 15 && n(2) >= 1 && n(2) <= 9);
                    QCOMPARE(l, open + QStringLiteral("%1元%2角 = ").arg(n(1)).arg(n(2)) + field(QStringLiteral("answer"), i, QString::number(10 * n(1) + n(2))) + QStringLiteral("角<br><br>"));
                } else if (code == 7899702) {
                    // Jiao are split into yuan and jiao. t lies in 11–159 and is never a multiple
                    // of ten, so 47角 expects 4 and 7.
                    QVERIFY2(match(QStringLiteral("第\\d+题：(\\d+)角 = .*")), qPrintable(l));
                    const long long t = n(1);
                    QVERIFY(t >= 11 && t <= 159 && t % 10 != 0);
                    QCOMPARE(l, open + QStringLiteral("%1角 = ").arg(t) + field(L, i, QString::number(t / 10)) + QStringLiteral("元") + field(R, i, QString::number(t % 10)) + QStringLiteral("角<br><br>"));
                } else if (code == 7899703) {
                    // Sums carry from jiao into yuan: 1元6角 + 2元7角 is 43 jiao, so the answer is 4元
                    // and 3角.
                    QVERIFY2(match(QStringLiteral("第\\d+题：(\\d+)元(\\d+)角 \\+ (\\d+)元(\\d+)角 = .*")), qPrintable(l));
                    const long long sum = 10 * (n(1) + n(3)) + n(2) + n(4);
                    QCOMPARE(l, open + QStringLiteral("%1元%2角 + %3元%4角 = ").arg(n(1)).arg(n(2)).arg(n(3)).arg(n(4)) + field(L, i, QString::number(sum / 10))
                                    + QStringLiteral("元") + field(R, i, QString::number(sum % 10)) + QStringLiteral("角<br><br>"));
                } else if (code == 7899704) {
                    // The minuend depends only on position: 5 for problems 1–3, 10 for 4–6, 50 for
                    // 7–8 and 100 after that.
                    const long long M = i <= 3 ? 5 : i <= 6 ? 10 : i <= 8 ? 50 : 100;
                    long long Y = 0, Z = 0;
                    // The subtrahend may have a yuan part. Without one, Y stays 0.
                    if (match(QStringLiteral("第\\d+题：(\\d+)元 - (\\d+)元(\\d+)角 = .*"))) {
                        Y = n(2);
                        Z = n(3);
                        QVERIFY(Y >= 1);
                    } else {
                        QVERIFY2(match(QStringLiteral("第\\d+题：(\\d+)元 - (\\d+)角 = .*")), qPrintable(l));
                        Z = n(2);
                    }
                    QCOMPARE(n(1), M);
                    QVERIFY(Y < M && Z >= 1 && Z <= 9);
                    // Z is at least 1, so one yuan is always borrowed. For example, 10元 - 3元4角
                    // expects 10 - 3 - 1 = 6 yuan and 10 - 4 = 6 jiao.
                    QVERIFY(l.endsWith(field(L, i, QString::number(M - Y - 1)) + QStringLiteral("元") + field(R, i, QString::number(10 - Z)) + QStringLiteral("角<br><br>")));
                } else if (code == 7899705) {
                    // The product in jiao is split into yuan and jiao: 3元5角 × 2 is 70, so the
                    // answer is 7 and 0.
                    QVERIFY2(match(QStringLiteral("第\\d+题：(\\d+)元(\\d+)角 × (\\d+) = .*")), qPrintable(l));
                    QVERIFY(n(3) >= 2 && n(3) <= 13);
                    const long long T = (10 * n(1) + n(2)) * n(3);
                    QVERIFY(l.endsWith(field(L, i, QString::number(T / 10)) + QStringLiteral("元") + field(R, i, QString::number(T % 10)) + QStringLiteral("角<br><br>")));
                } else if (code == 7899706) {
                    // The page chooses the quotient, so the test reads it back from the two tags
                    // and checks it by multiplying by the divisor.
                    QVERIFY2(match(QStringLiteral("第\\d+题：(\\d+)元(\\d)角 ÷ (\\d+) = .*tag=(\\d+)>元.*tag=(\\d+)>角<br><br>")), qPrintable(l));
                    QCOMPARE(l, open + QStringLiteral("%1元%2角 ÷ %3 = ").arg(n(1)).arg(n(2)).arg(n(3)) + field(L, i, m.captured(4)) + QStringLiteral("元")
                                    + field(R, i, m.captured(5)) + QStringLiteral("角<br><br>"));
                    QCOMPARE(10 * n(1) + n(2), (10 * n(4) + n(5)) * n(3));
                    QVERIFY(n(4) >= 1 && n(4) <= 15 && n(5) >= 1 && n(5) <= 9);
                } else {
                    // The answer is a multiple from 2 to 13, and the dividend must equal the
                    // divisor times it.
                    QVERIFY2(match(QStringLiteral("第\\d+题：(\\d+)元(\\d)角 ÷ (\\d+)元(\\d)角 =.*tag=(\\d+)> 倍<br><br>")), qPrintable(l));
                    QCOMPARE(10 * n(1) + n(2), (10 * n(3) + n(4)) * n(5));
                    QVERIFY(n(5) >= 2 && n(5) <= 13);
                    QVERIFY(l.contains(QStringLiteral("角 =") + field(QStringLiteral("answer"), i, QString::number(n(5))) + QStringLiteral(" 倍")));
                }
            }
        }
    }

    void moneyExamples()
    {
        // Problem 3 of 元转角 with 12元5角, and 3元4角 × 5 of 乘法, as the lines read.
        Gen g;
        bool sawCarry = false;
        // The seed is reset before each page, so all three pages start from the same random state.
        // Fixed lines are compared only on seeds that happen to draw them.
        for (int seed = 1; seed <= 400; ++seed) {
            g.f->rnd.seed(seed);
            const QStringList ls = lines(MoneyPage(*g.f, 7899701));
            if (ls[2].startsWith(QStringLiteral("第3题：12元5角")))
                QCOMPARE(ls[2], QStringLiteral("第3题：12元5角 =  <input class=text  style='height:21;font-size:12pt'  name=answer3 type=text size=7 tag=125>角<br><br>"));
            g.f->rnd.seed(seed);
            for (const QString& l : lines(MoneyPage(*g.f, 7899705))) {
                static const QRegularExpression re(QStringLiteral("^第(\\d+)题：3元5角 × 2 = "));
                const auto m = re.match(l);
                if (!m.hasMatch()) continue;
                const int i = m.captured(1).toInt();
                QCOMPARE(l, m.captured(0) + field(QStringLiteral("answerleft"), i, QStringLiteral("7")) + QStringLiteral("元")
                                + field(QStringLiteral("answerright"), i, QStringLiteral("0")) + QStringLiteral("角<br><br>"));
            }
            g.f->rnd.seed(seed);
            for (const QString& l : lines(MoneyPage(*g.f, 7899703))) {
                // Six jiao plus seven jiao make 13, so the jiao answer is 3 and the yuan answer is
                // one more than the sum of the yuan.
                static const QRegularExpression re(QStringLiteral("(\\d+)元6角 \\+ (\\d+)元7角.*tag=(\\d+)>元.*tag=(\\d+)>角"));
                const auto m = re.match(l);
                if (!m.hasMatch()) continue;
                sawCarry = true;
                QCOMPARE(m.captured(4), QStringLiteral("3"));
                QCOMPARE(m.captured(3).toInt(), m.captured(1).toInt() + m.captured(2).toInt() + 1);
            }
        }
        // At least one of the 400 seeds must draw this carry case, or the checks above never ran.
        QVERIFY(sawCarry);
        // New field sizes show in the next page.
        g.f->options.answerFieldHeight = QStringLiteral("45");
        g.f->options.answerFieldFontSize = QStringLiteral("33");
        // Both option texts go into the style attribute as given, with pt appended to the font
        // size.
        QVERIFY(MoneyPage(*g.f, 7899702).contains(QStringLiteral("style='height:45;font-size:33pt'  name=answerleft1")));
    }

    void unitTablesCoverEveryQuestion()
    {
        // In every table and both directions, each question number 1–10 must appear in exactly one
        // row, so RowForQuestion always has a single row to return.
        for (const ConversionTable* t : {&LengthTable(), &AreaTable(), &VolumeTable(), &MassTable()})
            for (bool reverse : {false, true})
                for (int i = 1; i <= 10; ++i) {
                    int rows = 0;
                    for (const ConversionRow& r : *t) {
                        const auto& qs = reverse ? r.ReverseQuestions : r.Questions;
                        rows += int(std::count(qs.begin(), qs.end(), i));
                    }
                    QCOMPARE(rows, 1);
                }
        // Question 10 of the mass table maps to a different row in each direction: 斤 when reversed
        // and 公斤 forward.
        QCOMPARE(RowForQuestion(MassTable(), 10, true).LargeUnit, QStringLiteral("斤"));
        QCOMPARE(RowForQuestion(MassTable(), 10).LargeUnit, QStringLiteral("公斤"));
    }

    void conversionPages_data()
    {
        QTest::addColumn<long>("code");
        for (long code = 8794601; code <= 8794608; ++code) QTest::addRow("%ld", code) << code;
    }
    void conversionPages()
    {
        QFETCH(long, code);
        const ConversionTable* tables[] = {&LengthTable(), &AreaTable(), &VolumeTable(), &MassTable()};
        // Codes 01 and 05 use the length table, 02 and 06 area, 03 and 07 volume, and 04 and 08
        // mass. Codes from 05 on ask the reverse direction.
        const ConversionTable& table = *tables[(code - 8794601) % 4];
        const bool reverse = code >= 8794605;
        Gen g;
        g.f->options.problemCount = 50; // ignored: always ten
        // Captures the problem number, quantity, unit, answer tag and answer unit. The unit
        // capture takes everything after the digits and points up to the space.
        static const QRegularExpression re(QStringLiteral("^第(\\d+)题：([\\d.]+)(\\S+) = .*tag=([\\d.]+)> (\\S+)<br><br>$"));
        for (int seed = 1; seed <= 60; ++seed) {
            g.f->rnd.seed(seed);
            const QString page = UnitConversionPage(*g.f, code);
            QVERIFY(page.startsWith(QStringLiteral("第1题：")));
            QVERIFY(page.endsWith(kEnd));
            const QStringList ls = lines(page);
            QCOMPARE(ls.size(), 10);
            for (int i = 1; i <= 10; ++i) {
                const auto m = re.match(ls[i - 1]);
                QVERIFY2(m.hasMatch(), qPrintable(ls[i - 1]));
                QCOMPARE(m.captured(1).toInt(), i);
                const ConversionRow& r = RowForQuestion(table, i, reverse);
                QVERIFY(ls[i - 1].contains(field(QStringLiteral("answer"), i, m.captured(4), r.NameGap)));
                // Forward problems give a whole amount of the large unit from 2 to Span + 1,
                // answered as that amount times Factor in the small unit.
                if (!reverse) {
                    const long long a = m.captured(2).toLongLong();
                    QVERIFY(a >= 2 && a <= r.Span + 1);
                    QCOMPARE(m.captured(3), r.LargeUnit);
                    QCOMPARE(m.captured(5), r.SmallUnit);
                    QCOMPARE(m.captured(4), QString::number(a * r.Factor));
                } else {
                    // Reverse answers are large-unit amounts with exactly one decimal, from 1.0 to
                    // 99.0. A tag with no decimal gives -1 and fails the range check. The question
                    // shows the answer times Factor in the small unit, written by quantity.
                    const long long d = tenths(m.captured(4));
                    QVERIFY2(d >= 10 && d <= 990, qPrintable(m.captured(4)));
                    QCOMPARE(m.captured(3), r.SmallUnit);
                    QCOMPARE(m.captured(5), r.LargeUnit);
                    // With a Factor of 10 and an answer of 2.5, d is 25, and the question must
                    // show quantity(250), which is "25".
                    QCOMPARE(m.captured(2), quantity(d * r.Factor));
                }
            }
        }
    }

    void conversionExamples()
    {
        Gen g;
        // Forward: 5米 = 50分米 in problem 1; 12吨 with three blanks before name in problem 9.
        bool sawA = false, sawB = false, sawMu = false;
        for (int seed = 1; seed <= 300; ++seed) {
            g.f->rnd.seed(seed);
            const QStringList length = lines(UnitConversionPage(*g.f, 8794601));
            // Only seeds that draw these values are compared. The mass row for problem 9 puts
            // three blanks before name=.
            if (length[0].startsWith(QStringLiteral("第1题：5米 "))) {
                sawA = true;
                QCOMPARE(length[0], QStringLiteral("第1题：5米 =  <input class=text  style='height:21;font-size:12pt'  name=answer1 type=text size=7 tag=50> 分米<br><br>"));
            }
            const QStringList mass = lines(UnitConversionPage(*g.f, 8794604));
            if (mass[8].startsWith(QStringLiteral("第9题：12吨 "))) {
                sawB = true;
                QCOMPARE(mass[8], QStringLiteral("第9题：12吨 =  <input class=text  style='height:21;font-size:12pt'   name=answer9 type=text size=7 tag=12000> 公斤<br><br>"));
            }
            const QStringList area = lines(UnitConversionPage(*g.f, 8794606));
            // Across the seeds, the reverse area page must show a half amount of 亩 on problem 9 at
            // least once.
            if (area[8].contains(QStringLiteral(".5亩"))) sawMu = true;
        }
        QVERIFY(sawA && sawB && sawMu);
    }

    void unitTextPage()
    {
        Gen g;
        const auto text = textfile::readGbk(QStringLiteral(TAVORIN_PROGRAM_DIR "/zimu/单位.txt"));
        QVERIFY(text && text->contains(QStringLiteral("1米 = 10分米")));
        // The text page is the unit file exactly as read, with no submit button. Codes next to it
        // give nothing.
        QCOMPARE(UnitConversionPage(*g.f, 8794609), *text);
        QVERIFY(!UnitConversionPage(*g.f, 8794609).contains(QStringLiteral("finish")));
        for (long code : {87946L, 8794600L, 8794610L}) QCOMPARE(UnitConversionPage(*g.f, code), QString());
        // Without the file the page is empty.
        QTemporaryDir empty;
        Gen bare(empty.path());
        QCOMPARE(UnitConversionPage(*bare.f, 8794609), QString());
    }
};

QTEST_GUILESS_MAIN(TopicsMoneyUnitsTest)
#include "topics_money_units_test.moc"
