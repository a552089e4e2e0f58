// Clock intervals, durations, seconds to minutes and clock pictures.
#include "fixtures/topics2/topics_window.h"
#include "topics/topics.h"

#include <QSet>
#include <QtTest>

namespace {

// Builds the input field that the page should hold for problem i, named prefix plus i and tagged
// with the answer.
QString field(const QString& prefix, int i, long long tag) { return startField(prefix + QString::number(i), QString::number(tag)); }

// Rows of a clock page: picture file name and tag, in row order.
QList<QPair<QString, QString>> clockRows(const QString& page)
{
    // Captures the picture's file name under time\, the answer field's index and the tag.
    static const QRegularExpression row(QStringLiteral(
        "<tr><td td width=80 align=left  valign=middle>第(\\d+)题：</td><td width=351 align=left  valign=middle>"
        "<img src=time\\\\([^ ]+) border=0></td><td align=left  valign=middle> = <input class=text  style='height:21;font-size:12pt'  "
        "name=answer(\\d+) type=text size=7 tag=([^>]+)></tr></td>"));
    QList<QPair<QString, QString>> rows;
    int n = 0;
    for (auto it = row.globalMatch(page); it.hasNext();) {
        const auto m = it.next();
        ++n;
        // A row whose numbering breaks the sequence makes the whole result empty.
        if (m.captured(1).toInt() != n || m.captured(3).toInt() != n) return {};
        rows.append({m.captured(2), m.captured(4)});
    }
    return rows;
}

} // namespace

class TopicsTimeTest : public QObject {
    Q_OBJECT
private slots:
    void otherCodesGiveNothing_data()
    {
        QTest::addColumn<long>("code");
        // These codes have the wrong length or lie just outside the ranges. None of the four pages
        // responds to any of them.
        for (long c : {7L, 77977L, 7797700L, 7797704L, 72347L, 7234706L, 790L, 793L, 761001L, 71L, 7899701L})
            QTest::addRow("%ld", c) << c;
    }
    void otherCodesGiveNothing()
    {
        QFETCH(long, code);
        TopicsWindow t;
        QCOMPARE(ClockIntervalsPage(t.f, code), QString());
        QCOMPARE(TimeArithmeticPage(t.f, code), QString());
        QCOMPARE(SecondsToMinutesPage(t.f, code), QString());
        QCOMPARE(ClockReadingPage(t.f, code), QString());
    }

    // Every line is rebuilt from its parsed numbers, so the whole page text is checked.
    void intervals_data()
    {
        QTest::addColumn<long>("code");
        QTest::addColumn<long>("count");
        for (long c : {7797701L, 7797702L, 7797703L})
            for (long n : {10L, 20L, 50L}) QTest::addRow("%ld/%ld", c, n) << c << n;
    }
    void intervals()
    {
        QFETCH(long, code);
        QFETCH(long, count);
        // The optional "第二天" marks an end time on the following day.
        static const QRegularExpression line(QStringLiteral("第(\\d+)题：(\\d+)点(\\d+)分 到 (第二天)?(\\d+)点(\\d+)分 的时间间隔 = "));
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            TopicsWindow t(QStringLiteral(TAVORIN_PROGRAM_DIR), seed);
            t.f.options.problemCount = count;
            const QString page = ClockIntervalsPage(t.f, code);
            QString expected = QStringLiteral("下面的时刻都用24时计时法表示，例如5点是早上5点，17点是下午5点。<br><br>");
            int i = 0;
            for (auto it = line.globalMatch(page); it.hasNext();) {
                const auto m = it.next();
                ++i;
                const int S = m.captured(2).toInt(), Sm = m.captured(3).toInt(), E = m.captured(5).toInt(), Em = m.captured(6).toInt();
                const bool nextDay = !m.captured(4).isEmpty();
                QCOMPARE(nextDay, code == 7797703);
                if (code == 7797701) {
                    // In this case the end minutes exceed the start minutes by at least 2, so no
                    // hour is borrowed.
                    QVERIFY(E >= 5 && E <= 22 && S >= 1 && S <= E - 2);
                    QVERIFY(Em >= 29 && Em <= 58 && Sm >= 1 && Sm <= Em - 2);
                } else if (code == 7797702) {
                    QVERIFY(E >= 5 && E <= 22 && S >= 1 && S <= E - 2);
                    // Here the start minutes exceed the end minutes by at least 2, so the answer
                    // borrows an hour.
                    QVERIFY(Em >= 1 && Em <= 30 && Sm >= Em + 2 && Sm <= 56);
                } else {
                    // The interval crosses midnight: it starts between 12 and 22 and ends between
                    // 1 and 11 on the next day.
                    QVERIFY(S >= 12 && S <= 22 && E >= 1 && E <= 11);
                    QVERIFY(Em >= 1 && Em <= 30 && Sm >= Em + 2 && Sm <= 56);
                }
                // For example, 22点40分 to 第二天 3点10分 gives 60*(3+24-22) + 10 - 40 = 270 minutes.
                const long long minutes = 60LL * (E + (nextDay ? 24 : 0) - S) + Em - Sm;
                // The answer field and "分钟" are appended to the matched text, so the page is
                // checked character by character.
                expected += m.captured(0) + field(QStringLiteral("answer"), i, minutes) + QStringLiteral("分钟<br><br>");
            }
            QCOMPARE(i, count);
            QCOMPARE(page, expected + kPageEnd);
        }
    }

    void durations_data()
    {
        QTest::addColumn<long>("code");
        for (long c = 7234701; c <= 7234705; ++c) QTest::addRow("%ld", c) << c;
    }
    void durations()
    {
        QFETCH(long, code);
        static const QRegularExpression line(QStringLiteral(
            "第(\\d+)题：(\\d+)小时(\\d+)分 ([-+×÷]) (?:(\\d+)小时(\\d+)分|(\\d+)) = (.*?)<br><br>"));
        // Two answer boxes, one for hours and one for minutes, tagged with the result.
        static const QRegularExpression two(QStringLiteral("^ <input[^>]*name=answerleft(\\d+) [^>]*tag=(\\d+)>小时 <input[^>]*name=answerright(\\d+) [^>]*tag=(\\d+)>分$"));
        // A single box for how many times the second duration fits into the first.
        static const QRegularExpression one(QStringLiteral("^ <input[^>]*name=answer(\\d+) type=text size=7 tag=(\\d+)>倍$"));
        for (std::uint64_t seed = 1; seed <= 60; ++seed) {
            TopicsWindow t(QStringLiteral(TAVORIN_PROGRAM_DIR), seed);
            t.f.options.problemCount = 20;
            const QString page = TimeArithmeticPage(t.f, code);
            QVERIFY(page.endsWith(kPageEnd));
            QVERIFY(page.indexOf(QStringLiteral("<br><br>")) > 0);
            int i = 0;
            for (auto it = line.globalMatch(page); it.hasNext();) {
                const auto m = it.next();
                QCOMPARE(m.captured(1).toInt(), ++i);
                const long long a = m.captured(2).toLongLong() * 60 + m.captured(3).toLongLong();
                QVERIFY(m.captured(3).toInt() <= 59);
                const QString rest = m.captured(8);
                const auto mt = two.match(rest);
                const auto mo = one.match(rest);
                if (code == 7234705) {
                    QVERIFY(mo.hasMatch());
                    const long long b = m.captured(5).toLongLong() * 60 + m.captured(6).toLongLong();
                    QCOMPARE(b * mo.captured(2).toLongLong(), a);
                    // The dividend is never a whole number of hours.
                    QVERIFY(a % 60 != 0);
                    continue;
                }
                QVERIFY2(mt.hasMatch(), qPrintable(rest));
                QCOMPARE(mt.captured(1).toInt(), i);
                QCOMPARE(mt.captured(3).toInt(), i);
                const long long answer = mt.captured(2).toLongLong() * 60 + mt.captured(4).toLongLong();
                QVERIFY(mt.captured(4).toInt() <= 59);
                const QString op = m.captured(4);
                if (code == 7234701 || code == 7234702) {
                    const long long b = m.captured(5).toLongLong() * 60 + m.captured(6).toLongLong();
                    QCOMPARE(op, code == 7234701 ? QStringLiteral("+") : QStringLiteral("-"));
                    // For example, 1小时20分 + 0小时50分 is 80 + 50 = 130 minutes, which is tagged as 2
                    // and 10.
                    QCOMPARE(code == 7234701 ? a + b : a - b, answer);
                } else {
                    const long long n = m.captured(7).toLongLong();
                    // For multiplication, a*n equals the answer. For division, answer*n equals a:
                    // 2小时30分 ÷ 3 gives 150 = 50*3.
                    QCOMPARE(code == 7234703 ? a * n : a, code == 7234703 ? answer : answer * n);
                    // Division problems always have non-zero minutes and a divisor of at least 2.
                    if (code == 7234704) QVERIFY(m.captured(3).toInt() != 0 && n >= 2);
                }
            }
            // Every page has exactly 20 problems, so none is dropped.
            QCOMPARE(i, 20);
        }
    }

    void secondsToMinutes_data()
    {
        QTest::addColumn<long>("code");
        QTest::addColumn<long long>("top");
        // Code 751 asks about at most 999 seconds and code 761 about at most 9999.
        QTest::newRow("751") << 751L << 999LL;
        QTest::newRow("761") << 761L << 9999LL;
    }
    void secondsToMinutes()
    {
        QFETCH(long, code);
        QFETCH(long long, top);
        static const QRegularExpression line(QStringLiteral("第(\\d+)题：(\\d+)秒="));
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            TopicsWindow t(QStringLiteral(TAVORIN_PROGRAM_DIR), seed);
            t.f.options.problemCount = 50;
            const QString page = SecondsToMinutesPage(t.f, code);
            QString expected;
            int i = 0;
            for (auto it = line.globalMatch(page); it.hasNext();) {
                const auto m = it.next();
                const long long s = m.captured(2).toLongLong();
                QVERIFY(s >= 61 && s <= top);
                ++i;
                // The tags are the whole minutes and the remaining seconds: 125 seconds gives 2
                // and 5.
                expected += m.captured(0) + field(QStringLiteral("answerleft"), i, s / 60) + QStringLiteral("分")
                          + field(QStringLiteral("answerright"), i, s % 60) + QStringLiteral("秒<br><br>");
            }
            QCOMPARE(i, 50);
            QCOMPARE(page, expected + kPageEnd);
        }
    }

    // The fixture holds 25 pictures and a text file; name order puts 1.05, 1.30,
    // 10.05, 11.05, 12.30, 2.00 ... 9.25 first, so 9.30 to 9.58 are never drawn.
    void clockPicturesComeFromTheFirstTwenty_data()
    {
        QTest::addColumn<long>("count");
        QTest::addColumn<int>("rows");
        QTest::newRow("10") << 10L << 10;
        QTest::newRow("20") << 20L << 20;
        // A count above the twenty usable pictures is capped, and no picture repeats.
        QTest::newRow("50 shows each picture once") << 50L << 20;
    }
    void clockPicturesComeFromTheFirstTwenty()
    {
        QFETCH(long, count);
        QFETCH(int, rows);
        const QStringList firstTwenty = {"1.05.gif", "1.30.gif", "10.05.gif", "11.05.gif", "12.30.gif", "2.00.gif", "2.45.gif",
                                         "3.10.gif", "3.50.gif", "4.25.gif", "5.05.gif", "5.40.gif", "6.15.gif", "6.55.gif",
                                         "7.20.gif", "7.35.gif", "8.00.gif", "8.45.gif", "9.00.gif", "9.25.gif"};
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            TopicsWindow t(topicsFixture(QStringLiteral("clocks25")), seed);
            t.f.options.problemCount = count;
            const QString page = ClockReadingPage(t.f, 791);
            FileList pictures;
            pictures.pattern = QStringLiteral("*.gif");
            // Lists the *.gif files the same way the page does, to check the name order that the
            // test depends on.
            pictures.path = t.f.programPath(QStringLiteral("\\time\\"));
            QCOMPARE(pictures.files().mid(0, 20), firstTwenty);
            QVERIFY(page.startsWith(QStringLiteral("看表读时间，此时是午夜零点到中午12点的时间，填写格式如“9:25”。<br><br><table border=0 width=100%><tr>")));
            QVERIFY(page.endsWith(QStringLiteral("</table><br><br>") + kPageEnd));
            const auto found = clockRows(page);
            QCOMPARE(found.size(), rows);
            QSet<QString> seen;
            for (const auto& [name, tag] : found) {
                QVERIFY(firstTwenty.contains(name));
                QVERIFY(!seen.contains(name));
                seen.insert(name);
                // On the morning page, the tag is just the name with "." turned into ":":
                // "9.25.gif" gives "9:25".
                QCOMPARE(tag, QString(name).remove(QStringLiteral(".gif")).replace(QLatin1Char('.'), QLatin1Char(':')));
            }
        }
    }

    void afternoonTagsReadTheName_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("tag");
        // On the afternoon page, 12 is added to the hour, except for 12 itself.
        QTest::newRow("9.25") << "9.25.gif" << "21:25";
        QTest::newRow("9.00 keeps its minutes") << "9.00.gif" << "21:00";
        QTest::newRow("7.20 keeps its zero") << "7.20.gif" << "19:20";
        QTest::newRow("1.05") << "1.05.gif" << "13:05";
        QTest::newRow("11.05") << "11.05.gif" << "23:05";
        QTest::newRow("noon stays 12") << "12.30.gif" << "12:30";
    }
    void afternoonTagsReadTheName()
    {
        QFETCH(QString, picture);
        QFETCH(QString, tag);
        // Twenty pictures on a twenty-problem page: every name is on it once.
        TopicsWindow t(topicsFixture(QStringLiteral("clocks25")), 7);
        t.f.options.problemCount = 20;
        const QString page = ClockReadingPage(t.f, 792);
        QVERIFY(page.startsWith(QStringLiteral("看表读时间，此时是中午12点到午夜零点的时间，填写格式如“13:25”。<br><br><table border=0 width=100%>")));
        bool found = false;
        for (const auto& [name, rowTag] : clockRows(page)) {
            if (name == picture) {
                QCOMPARE(rowTag, tag);
                found = true;
            }
        }
        QVERIFY(found);
    }

    void fewPicturesOrNoneStillMakeAPage()
    {
        TopicsWindow few(topicsFixture(QStringLiteral("clocks3")));
        few.f.options.problemCount = 10;
        // With only three pictures, the page has three rows even though ten are asked for.
        QCOMPARE(clockRows(ClockReadingPage(few.f, 791)).size(), 3);

        QTemporaryDir empty;
        TopicsWindow none(empty.path());
        // A folder with no pictures still gives a page that ends properly.
        const QString page = ClockReadingPage(none.f, 792);
        QVERIFY(clockRows(page).isEmpty());
        QVERIFY(page.endsWith(kPageEnd));
    }

    // The pictures beside the program: at least twenty, each named for the time it shows.
    void programPicturesAreNamedAsTimes()
    {
        TopicsWindow t;
        t.f.options.problemCount = 20;
        const auto rows = clockRows(ClockReadingPage(t.f, 792));
        QCOMPARE(rows.size(), 20);
        // The program's own pictures have hours from 1 to 11 in their names, so the afternoon tag
        // is always the name's hour plus 12.
        static const QRegularExpression name(QStringLiteral("^([1-9]|1[01])\\.[0-5][0-9]\\.gif$"));
        for (const auto& [picture, tag] : rows) {
            QVERIFY2(name.match(picture).hasMatch(), qPrintable(picture));
            QVERIFY(QFile::exists(t.f.programPath(QStringLiteral("time/") + picture)));
            QCOMPARE(tag.section(QLatin1Char(':'), 0, 0).toInt(), picture.section(QLatin1Char('.'), 0, 0).toInt() + 12);
        }
    }
};

QTEST_APPLESS_MAIN(TopicsTimeTest)
#include "topics_time_test.moc"
