// Four-number chains and the fraction and decimal pages of the same group.
#include "fixtures/topics2/topics_window.h"
#include "topics/topics.h"

#include <QtTest>
#include <numeric>

namespace {

struct Rational {
    long long num = 0, den = 1;
};

Rational reduce(Rational r)
{
    // std::gcd works on absolute values and is zero only when both parts are zero, in which case r
    // comes back unchanged; otherwise e.g. 6/8 becomes 3/4 and -2/4 becomes -1/2.
    const long long g = std::gcd(r.num, r.den);
    return g ? Rational{r.num / g, r.den / g} : r;
}

// A decimal text in hundredths.
long long hundredths(const QString& s)
{
    // Pads the part after the point with two zeros and keeps two digits, so 3.5 gives 350, 12
    // gives 1200 and 0.25 gives 25; any third decimal digit is dropped.
    const QString whole = s.section(QLatin1Char('.'), 0, 0);
    const QString frac = (s.section(QLatin1Char('.'), 1, 1) + QStringLiteral("00")).left(2);
    return whole.toLongLong() * 100 + frac.toLongLong();
}

// The value of a test-paper question as the expected tag text.
QString solve(const QString& q)
{
    static const QRegularExpression fractions(QStringLiteral("^(\\d+)/(\\d+)([-+×÷])(\\d+)/(\\d+)$"));
    static const QRegularExpression decimals(QStringLiteral("^([\\d.]+)([-+×÷])([\\d.]+)$"));
    static const QRegularExpression bracket(QStringLiteral("^\\(([\\d.]+)\\+([\\d.]+)\\)×(\\d+)$"));
    // Turns hundredths back into the shortest text: 350 gives 3.50, then 3.5; 1200 gives 12.00,
    // then 12. after the zero loop, then 12.
    auto decimalText = [](long long h) {
        QString s = QString::number(h / 100) + QLatin1Char('.') + QString::number(h % 100).rightJustified(2, QLatin1Char('0'));
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
        return s;
    };
    if (auto m = fractions.match(q); m.hasMatch()) {
        const long long a = m.captured(1).toLongLong(), b = m.captured(2).toLongLong();
        const long long c = m.captured(4).toLongLong(), d = m.captured(5).toLongLong();
        const QString op = m.captured(3);
        // Both fractions are cross-multiplied before reducing: 1/2+1/3 gives 5/6, and 3/4÷1/2
        // gives 6/4, which reduce turns into 3/2.
        Rational r = op == "+" ? Rational{a * d + c * b, b * d}
                   : op == "-" ? Rational{a * d - c * b, b * d}
                   : op == "×" ? Rational{a * c, b * d} : Rational{a * d, b * c};
        r = reduce(r);
        // A whole result is written without a denominator, so 4/2 is compared as 2.
        return r.den == 1 ? QString::number(r.num) : QString::number(r.num) + "/" + QString::number(r.den);
    }
    // For example, (1.5+2.5)×3 gives (150+250)×3 = 1200 hundredths, written 12.
    if (auto m = bracket.match(q); m.hasMatch())
        return decimalText((hundredths(m.captured(1)) + hundredths(m.captured(2))) * m.captured(3).toLongLong());
    if (auto m = decimals.match(q); m.hasMatch()) {
        const long long a = hundredths(m.captured(1)), b = hundredths(m.captured(3));
        const QString op = m.captured(2);
        if (op == "+") return decimalText(a + b);
        if (op == "-") return decimalText(a - b);
        // A product of hundredths is in ten-thousandths, so it is divided by 100 with truncation:
        // 1.25×0.5 gives 125×50/100 = 62, written 0.62.
        if (op == "×") return decimalText(a * b / 100);
        // Scaling the dividend by 100 keeps the quotient in hundredths: 3÷0.5 gives 300×100/50 =
        // 600, written 6.
        return decimalText(a * 100 / b);
    }
    // An unrecognised question yields a text no tag can equal, so the comparison fails and shows
    // the question.
    return QStringLiteral("?") + q;
}

} // namespace

class TopicsChainsTest : public QObject {
    Q_OBJECT
private slots:
    void chains_data()
    {
        QTest::addColumn<long>("code");
        QTest::addColumn<QChar>("kind");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        // Each level gives the codes of its addition, subtraction and mixed pages and the operand
        // range they share.
        const struct { long add, sub, mix; int low, high; } levels[] = {
            {9021, 9022, 9023, 1, 9}, {9010, 9013, 9016, 2, 21}, {9011, 9014, 9017, 20, 69}, {9012, 9015, 9018, 50, 149}};
        for (const auto& l : levels) {
            QTest::addRow("%ld additions", l.add) << l.add << QChar('+') << l.low << l.high;
            QTest::addRow("%ld subtractions", l.sub) << l.sub << QChar('-') << l.low << l.high;
            QTest::addRow("%ld mixed", l.mix) << l.mix << QChar('m') << l.low << l.high;
        }
    }
    void chains()
    {
        QFETCH(long, code);
        QFETCH(QChar, kind);
        QFETCH(int, low);
        QFETCH(int, high);
        static const QRegularExpression line(QStringLiteral("第(\\d+)题：(\\d+)([-+])(\\d+)([-+])(\\d+)([-+])(\\d+)= "));
        // Mixed pages use one sign pattern per pair of problems: problems 1 and 2 take ++-, 3 and
        // 4 take +--, and so on up to 9 and 10 with -+-.
        const QStringList mixedSigns = {"++-", "+--", "+-+", "-++", "-+-"};
        for (std::uint64_t seed = 1; seed <= 60; ++seed) {
            TopicsWindow t(QStringLiteral(TAVORIN_PROGRAM_DIR), seed);
            t.f.options.problemCount = 50; // ignored: always ten
            const QString page = FourNumberChainsPage(t.f, code);
            QString expected;
            int i = 0;
            for (auto it = line.globalMatch(page); it.hasNext();) {
                const auto m = it.next();
                QCOMPARE(m.captured(1).toInt(), ++i);
                const long long n[4] = {m.captured(2).toLongLong(), m.captured(4).toLongLong(), m.captured(6).toLongLong(),
                                        m.captured(8).toLongLong()};
                const QString signs = m.captured(3) + m.captured(5) + m.captured(7);
                long long value = n[0];
                // The chain is evaluated left to right, e.g. 5+3-2+4 gives 10.
                for (int s = 0; s < 3; ++s) value += signs[s] == '+' ? n[s + 1] : -n[s + 1];
                // The last three operands are always in range. The first is checked per kind
                // below; on subtraction pages the result is checked instead of it.
                for (int k = 1; k < 4; ++k) QVERIFY(n[k] >= low && n[k] <= high);
                if (kind == '+') {
                    QCOMPARE(signs, QStringLiteral("+++"));
                    QVERIFY(n[0] >= low && n[0] <= high);
                } else if (kind == '-') {
                    QCOMPARE(signs, QStringLiteral("---"));
                    QVERIFY(value >= low && value <= high);
                } else {
                    QCOMPARE(signs, mixedSigns[(i - 1) / 2]);
                    QVERIFY(n[0] >= low && n[0] <= high);
                    QVERIFY(value >= 0);
                }
                // Rebuilds the page from the matched lines, each followed by a field named answerN
                // whose tag is the computed value. The whole-page comparison below therefore also
                // proves nothing else is on the page.
                expected += m.captured(0) + startField(QStringLiteral("answer") + QString::number(i), QString::number(value), 7, 3)
                          + QStringLiteral("<br><br>");
            }
            QCOMPARE(i, 10);
            QCOMPARE(page, expected + kPageEnd);
        }
    }

    void otherCodesGiveNothing()
    {
        TopicsWindow t;
        // Codes just outside 9010–9023 and codes of other lengths give an empty page.
        for (long c : {900L, 9009L, 9024L, 90100L}) QCOMPARE(FourNumberChainsPage(t.f, c), QString());
    }

    void testPaperTagsAreTheValues()
    {
        // On test-paper page 9020, each tag must equal the question's value as worked out by
        // solve.
        static const QRegularExpression line(QStringLiteral("第(\\d+)题：([^=]+)=  <input class=text  style='height:21;font-size:12pt'   name=answer(\\d+) type=text size=7 tag=([^>]+)><br><br>"));
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            TopicsWindow t(QStringLiteral(TAVORIN_PROGRAM_DIR), seed);
            const QString page = FourNumberChainsPage(t.f, 9020);
            QVERIFY(page.endsWith(kPageEnd));
            int i = 0;
            for (auto it = line.globalMatch(page); it.hasNext();) {
                const auto m = it.next();
                ++i;
                QCOMPARE(m.captured(1).toInt(), i);
                QCOMPARE(m.captured(3).toInt(), i);
                QCOMPARE(m.captured(4), solve(m.captured(2)));
                // No question on this page has a negative value.
                QVERIFY(!m.captured(4).startsWith(QLatin1Char('-')));
            }
            QCOMPARE(i, 10);
        }
    }

    void examplesShowTheirAnswers()
    {
        // On example page 9019, each line shows the answer in bold, optionally after one working
        // step, followed by a hint; the page has no input fields.
        static const QRegularExpression line(QStringLiteral("例(\\d+)：([^=]+) = (?:[^<]* = )?<b>([^<]+)</b><br>&nbsp;&nbsp;&nbsp;&nbsp;提示：[^<]+<br><br>"));
        for (std::uint64_t seed = 1; seed <= 50; ++seed) {
            TopicsWindow t(QStringLiteral(TAVORIN_PROGRAM_DIR), seed);
            const QString page = FourNumberChainsPage(t.f, 9019);
            QVERIFY(!page.contains(QStringLiteral("<input")));
            int i = 0;
            for (auto it = line.globalMatch(page); it.hasNext();) {
                const auto m = it.next();
                QCOMPARE(m.captured(1).toInt(), ++i);
                QCOMPARE(m.captured(3), solve(m.captured(2)));
            }
            QCOMPARE(i, 10);
        }
    }
};

QTEST_APPLESS_MAIN(TopicsChainsTest)
#include "topics_chains_test.moc"
