// Ordering six numbers from the largest to the smallest.
#include "fixtures/topics2/topics_window.h"
#include "topics/topics.h"

#include <QSet>
#include <QtTest>
#include <algorithm>

namespace {

// A number of the page as an exact fraction num/den, for comparing.
QPair<long long, long long> value(const QString& s)
{
    // Reads a number as an exact fraction: "1/n" gives {1, n}, "0.xyz" gives {xyz, 10 to the power
    // of the digit count}, and anything else gives a whole number over 1. For example, "0.005"
    // gives {5, 1000} and "0.12" gives {12, 100}.
    if (s.startsWith(QStringLiteral("1/"))) return {1, s.mid(2).toLongLong()};
    if (s.startsWith(QStringLiteral("0."))) {
        const QString frac = s.mid(2);
        long long den = 1;
        // Each digit after the point multiplies the denominator by ten, so three digits give 1000.
        for (int k = 0; k < frac.size(); ++k) den *= 10;
        return {frac.toLongLong(), den};
    }
    return {s.toLongLong(), 1};
}

// Compares two fractions by cross-multiplying, so no floating point is used. For 1/3 against 0.12,
// 1*100 = 100 is greater than 12*3 = 36, so 1/3 sorts first.
bool greater(const QString& a, const QString& b)
{
    const auto x = value(a), y = value(b);
    return x.first * y.second > y.first * x.second;
}

} // namespace

class TopicsOrderingTest : public QObject {
    Q_OBJECT
private slots:
    void ordering_data()
    {
        // Each row holds the page code, a pattern every one of its numbers must match, and the
        // size the answer field must have.
        QTest::addColumn<long>("code");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("width");
        QTest::newRow("whole") << 9125302L << "^(\\d+)$" << 30;
        // Up to three digits follow the point and the last one is never 0, so trailing zeros must
        // already be dropped.
        QTest::newRow("decimal") << 9125303L << "^0\\.\\d{0,2}[1-9]$" << 37;
        QTest::newRow("unit fractions") << 9125304L << "^1/(\\d+)$" << 37;
    }
    void ordering()
    {
        QFETCH(long, code);
        QFETCH(QString, number);
        QFETCH(int, width);
        const QRegularExpression numberRe(number);
        // Captures the problem number, the comma-separated question, the answer field's index, its
        // size, and its tag, which is the expected answer.
        static const QRegularExpression line(QStringLiteral("第(\\d+)题：([^ ]+) -->>  <input class=text  style='height:21;font-size:12pt'  name=answer(\\d+) type=text size=(\\d+) tag=([^>]+)><br><br>"));
        const QString header = QStringLiteral("请按照从大到小的顺序排列下面的数字！用“,”号间隔数字！这类题目可以锻炼你的观察力和注意力！<br><br>");
        QSet<QString> seen;
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            TopicsWindow t(QStringLiteral(TAVORIN_PROGRAM_DIR), seed);
            t.f.options.problemCount = 10;
            const QString page = NumberOrderingPage(t.f, code);
            // The page is rebuilt from the header and each matched line, so any stray or unmatched
            // text makes the final comparison fail.
            QString rebuilt = header;
            int i = 0;
            for (auto it = line.globalMatch(page); it.hasNext();) {
                const auto m = it.next();
                ++i;
                QCOMPARE(m.captured(1).toInt(), i);
                QCOMPARE(m.captured(3).toInt(), i);
                QCOMPARE(m.captured(4).toInt(), width);
                const QStringList question = m.captured(2).split(QLatin1Char(','));
                QCOMPARE(question.size(), 6);
                // Putting the six texts into a set catches any number that appears twice in one
                // question.
                QCOMPARE(QSet<QString>(question.begin(), question.end()).size(), 6);
                for (int k = 0; k < 6; ++k) {
                    const auto v = value(question[k]);
                    QVERIFY2(numberRe.match(question[k]).hasMatch(), qPrintable(question[k]));
                    // For unit fractions, the denominators run from 3 to 52 in the first two
                    // places and from 3 to 47 after that. Whole numbers run from 3 to 197.
                    // Decimals, taken in thousandths, also run from 3 to 197, which is 0.003 to
                    // 0.197.
                    if (code == 9125304) QVERIFY(v.second >= 3 && v.second <= (k < 2 ? 52 : 47));
                    else if (code == 9125302) QVERIFY(v.first >= 3 && v.first <= 197);
                    else QVERIFY(v.first * 1000 / v.second >= 3 && v.first * 1000 / v.second <= 197);
                    seen.insert(question[k]);
                }
                QStringList sorted = question;
                // The tag must list the same six numbers from largest to smallest.
                std::sort(sorted.begin(), sorted.end(), greater);
                QCOMPARE(m.captured(5), sorted.join(QLatin1Char(',')));
                rebuilt += m.captured(0);
            }
            QCOMPARE(i, 10);
            QCOMPARE(page, rebuilt + kPageEnd);
        }
        if (code == 9125303) {
            // Trailing zeros dropped: 100 thousandths is 0.1, 120 is 0.12, 5 is 0.005.
            QVERIFY(seen.contains(QStringLiteral("0.1")));
            QVERIFY(seen.contains(QStringLiteral("0.12")));
            QVERIFY(seen.contains(QStringLiteral("0.005")));
        }
        // Across 200 seeds the widest denominator turns up at least once, so the first two places
        // really do reach 52.
        if (code == 9125304) QVERIFY(seen.contains(QStringLiteral("1/52")));
    }

    void unitFractionsGoByIncreasingDenominator()
    {
        TopicsWindow t;
        t.f.options.problemCount = 50;
        for (const auto& fd : pageFields(NumberOrderingPage(t.f, 9125304))) {
            const QStringList parts = fd.tag.split(QLatin1Char(','));
            // A larger unit fraction has a smaller denominator, so the descending tag must show
            // strictly rising denominators after "1/" is cut off. Equal denominators also fail
            // this check.
            for (int k = 1; k < parts.size(); ++k) QVERIFY(parts[k - 1].mid(2).toInt() < parts[k].mid(2).toInt());
        }
    }

    void otherCodesGiveNothing()
    {
        TopicsWindow t;
        // A code that is too short, one below the range, or one above it yields no page.
        for (long c : {91253L, 9125300L, 9125305L}) QCOMPARE(NumberOrderingPage(t.f, c), QString());
    }
};

QTEST_APPLESS_MAIN(TopicsOrderingTest)
#include "topics_ordering_test.moc"
