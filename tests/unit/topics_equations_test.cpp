// Linear equations in x.
#include "fixtures/topics2/topics_window.h"
#include "topics/topics.h"

#include <QtTest>

namespace {

// One side of an equation as (coefficient of x, constant): "6x - 5", "x + 7", "15 - 5x", "4x ".
QPair<long long, long long> side(QString s)
{
    // Spaces are removed first, so 15 - 5x becomes 15-5x and splits into the terms 15 and -5x,
    // giving (-5, 15); a bare x counts as coefficient 1.
    s.remove(QLatin1Char(' '));
    long long cx = 0, c = 0;
    static const QRegularExpression term(QStringLiteral("([-+]?)(\\d*)(x?)"));
    for (auto it = term.globalMatch(s); it.hasNext();) {
        const auto m = it.next();
        // The term pattern can match an empty string, e.g. at the end of the text, and such
        // matches carry nothing.
        if (m.capturedLength() == 0) continue;
        const long long sign = m.captured(1) == QStringLiteral("-") ? -1 : 1;
        if (m.captured(3).isEmpty()) c += sign * m.captured(2).toLongLong();
        else cx += sign * (m.captured(2).isEmpty() ? 1 : m.captured(2).toLongLong());
    }
    return {cx, c};
}

} // namespace

class TopicsEquationsTest : public QObject {
    Q_OBJECT
private slots:
    void solutions_data()
    {
        QTest::addColumn<long>("code");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        // Each row gives a code and the range its solution x must fall in.
        QTest::newRow("79681") << 79681L << 3 << 47;
        QTest::newRow("79682") << 79682L << 3 << 47;
        QTest::newRow("79683") << 79683L << 3 << 17;
        QTest::newRow("79684") << 79684L << 3 << 17;
        for (long c = 79685; c <= 79688; ++c) QTest::addRow("%ld", c) << c << 2 << 9;
    }
    void solutions()
    {
        QFETCH(long, code);
        QFETCH(int, low);
        QFETCH(int, high);
        const QString leadIn = QStringLiteral("<br>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; x = ");
        // Only codes 79687 and 79688 end the right side with x.
        const bool cxForm = code >= 79687;
        static const QRegularExpression line(QStringLiteral("第(\\d+)题： (.*?) = (.*?)(x?)<br>&nbsp;"));
        for (std::uint64_t seed = 1; seed <= 60; ++seed) {
            TopicsWindow t(QStringLiteral(TAVORIN_PROGRAM_DIR), seed);
            t.f.options.problemCount = 20;
            const QString page = LinearEquationsPage(t.f, code);
            QVERIFY(page.endsWith(kPageEnd));
            // The page is cut at <br><br> after the end text is removed; SkipEmptyParts drops the
            // empty piece after the last separator.
            const QStringList problems = page.chopped(kPageEnd.size()).split(QStringLiteral("<br><br>"), Qt::SkipEmptyParts);
            QCOMPARE(problems.size(), 20);
            for (int i = 1; i <= 20; ++i) {
                const QString& p = problems[i - 1];
                const auto m = line.match(p);
                QVERIFY2(m.hasMatch(), qPrintable(p));
                QCOMPARE(m.captured(1).toInt(), i);
                QCOMPARE(!m.captured(4).isEmpty(), cxForm);
                // The solution is read from the tag of the problem's first field.
                const QString x = pageFields(p).value(0).tag;
                // Each problem ends with the lead-in without its last space, then the answer
                // field.
                QVERIFY(p.endsWith(leadIn.chopped(1) + startField(QStringLiteral("answer") + QString::number(i), x)));
                QVERIFY(x.toInt() >= low && x.toInt() <= high);
                const auto l = side(m.captured(2));
                const auto r = side(m.captured(3) + m.captured(4));
                // Unequal x coefficients mean the equation has exactly one solution.
                QVERIFY(l.first != r.first);
                // Both sides must agree at the tag's x, e.g. 6x - 5 = x + 10 with x = 3 gives 13
                // on each side.
                QCOMPARE(l.first * x.toLongLong() + l.second, r.first * x.toLongLong() + r.second);
                // A coefficient of 1 and a "- 0" are never written.
                QVERIFY(!p.contains(QRegularExpression(QStringLiteral("(^|[^\\d])1x"))));
                QVERIFY(!p.contains(QStringLiteral("- 0 ")));
            }
        }
    }

    void otherCodesGiveNothing()
    {
        TopicsWindow t;
        // Codes next to 79681–79688 and codes of other lengths give an empty page.
        for (long c : {7968L, 79680L, 79689L, 796810L}) QCOMPARE(LinearEquationsPage(t.f, c), QString());
    }
};

QTEST_APPLESS_MAIN(TopicsEquationsTest)
#include "topics_equations_test.moc"
