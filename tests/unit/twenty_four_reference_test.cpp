// The search against a plain reference: exact fractions reduced after every step, the
// rows filled as the search goes. Both must list the same texts in the same order and
// leave the same rows, for every hand of 1 to 13 and for cards far outside that range.
#include "pages/twenty_four_search.h"

#include <QSet>
#include <QtTest>

using Hand = std::array<int, 4>;
// Lets Hand be a column of QTest data in unusualCards_data.
Q_DECLARE_METATYPE(Hand)

namespace {
using twentyfour::Combinations;
using twentyfour::Fraction;

struct Reference {
    // One row of the search: the six results of combining x and y, with the texts of the two
    // operands.
    struct Row {
        std::array<Fraction, 6> values;
        QString sx, sy;
        void combine(const Fraction& x, const Fraction& y)
        {
            // The order is x+y, x−y, y−x, x·y, x/y, y/x, and the index k into values is the same k
            // that Combinations::Text turns into a text.
            values = {twentyfour::add(x, y), twentyfour::sub(x, y), twentyfour::sub(y, x),
                      twentyfour::mul(x, y), twentyfour::div(x, y), twentyfour::div(y, x)};
        }
        QString expr(int k) const { return Combinations::Text(k, sx, sy); }
    };
    Row first, second, triple, quad, pairOfPairs;
    QStringList found;
    QSet<QString> seen;

    void keep(const QString& t)
    {
        // Only the first time a text is met appends it, so found keeps search order with no
        // repeats.
        if (!seen.contains(t)) { seen.insert(t); found.append(t); }
    }
    void searchInTurn(int a1, int a2, int a3, int a4)
    {
        const auto w = Fraction::whole;
        // The first two cards are paired, the third is combined with each of the six results, and
        // the fourth with each of those, giving 6 × 6 × 6 = 216 candidates per order.
        first.combine(w(a1), w(a2));
        first.sx = QString::number(a1), first.sy = QString::number(a2);
        for (int i = 0; i < 6; ++i) {
            triple.combine(w(a3), first.values[i]);
            for (int j = 0; j < 6; ++j) {
                quad.combine(w(a4), triple.values[j]);
                for (int k = 0; k < 6; ++k)
                    if (quad.values[k].isWhole(24))
                        keep(Combinations::Text(k, QString::number(a4), Combinations::Text(j, QString::number(a3), first.expr(i))));
            }
        }
        // The loops leave triple holding the results for i = 5 and quad those for j = 5, so the
        // operand texts are set afterwards to match those last values.
        triple.sx = QString::number(a3), triple.sy = first.expr(5);
        quad.sx = QString::number(a4), quad.sy = triple.expr(5);
    }
    void searchPairs(int a1, int a2, int a3, int a4)
    {
        const auto w = Fraction::whole;
        first.combine(w(a1), w(a2));
        first.sx = QString::number(a1), first.sy = QString::number(a2);
        second.combine(w(a3), w(a4));
        second.sx = QString::number(a3), second.sy = QString::number(a4);
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j) {
                pairOfPairs.combine(first.values[i], second.values[j]);
                for (int k = 0; k < 6; ++k)
                    if (pairOfPairs.values[k].isWhole(24)) keep(Combinations::Text(k, first.expr(i), second.expr(j)));
            }
        // pairOfPairs holds the results for i = j = 5 when the loops end, hence these operand
        // texts.
        pairOfPairs.sx = first.expr(5), pairOfPairs.sy = second.expr(5);
    }
    void run(const Hand& c)
    {
        // Each of the six pairs of positions appears twice, once with each of the other two cards
        // third, so every sequential order is tried.
        const int orders[12][4] = {{0, 1, 2, 3}, {0, 1, 3, 2}, {0, 2, 1, 3}, {0, 2, 3, 1}, {0, 3, 1, 2}, {0, 3, 2, 1},
                                   {1, 2, 3, 0}, {1, 2, 0, 3}, {1, 3, 0, 2}, {1, 3, 2, 0}, {2, 3, 1, 0}, {2, 3, 0, 1}};
        for (const auto& o : orders) searchInTurn(c[o[0]], c[o[1]], c[o[2]], c[o[3]]);
        searchPairs(c[0], c[1], c[2], c[3]);
        // The rows are kept as the first pairing left them; the other two pairings only add to
        // found, and restoring the rows lets the comparison see the first pairing's rows.
        const Row f = first, s = second, p = pairOfPairs;
        searchPairs(c[0], c[2], c[1], c[3]);
        searchPairs(c[0], c[3], c[1], c[2]);
        first = f, second = s, pairOfPairs = p;
    }
};

// Empty when the rows agree: the same exact values (or the same undefined sign) and texts.
QString compareRow(const char* name, const Combinations& got, const Reference::Row& want)
{
    for (int k = 0; k < 6; ++k) {
        const Fraction& a = got.values[k];
        const Fraction& b = want.values[k];
        if (a.defined != b.defined || a.num != b.num || a.den != b.den || got.expr(k) != want.expr(k))
            return QStringLiteral("%1[%2]: %3/%4 %5, want %6/%7 %8")
                .arg(QLatin1String(name)).arg(k).arg(a.num).arg(a.den).arg(got.expr(k)).arg(b.num).arg(b.den).arg(want.expr(k));
    }
    return QString();
}

// Runs the search and the reference on one hand and returns the first difference: the found lists,
// then each row in turn, or an empty string.
QString compare(const Hand& hand)
{
    twentyfour::Search s;
    s.run(hand);
    Reference r;
    r.run(hand);
    if (s.found != r.found) return QStringLiteral("found ") + s.found.join(u' ') + QStringLiteral("\nwant  ") + r.found.join(u' ');
    for (const QString& fault : {compareRow("first", s.first, r.first), compareRow("second", s.second, r.second),
                                 compareRow("triple", s.triple, r.triple), compareRow("quad", s.quad, r.quad),
                                 compareRow("pairOfPairs", s.pairOfPairs, r.pairOfPairs)})
        if (!fault.isEmpty()) return fault;
    return QString();
}
} // namespace

class TwentyFourReferenceTest : public QObject {
    Q_OBJECT
private slots:
    // Every distinct hand of 1 to 13, in rising and in falling order of its cards.
    void everyHandOfThirteen()
    {
        int hands = 0;
        // Cards in non-decreasing order pick each multiset once: C(16, 4) = 1820 hands, the count
        // checked at the end.
        for (int a = 1; a <= 13; ++a)
            for (int b = a; b <= 13; ++b)
                for (int c = b; c <= 13; ++c)
                    for (int d = c; d <= 13; ++d) {
                        ++hands;
                        // Each hand is also given reversed, so the pairings and orders meet the
                        // cards in other positions.
                        for (const Hand& h : {Hand{a, b, c, d}, Hand{d, c, b, a}}) {
                            const QString fault = compare(h);
                            if (!fault.isEmpty()) QFAIL(qPrintable(QStringLiteral("%1 %2 %3 %4: ").arg(h[0]).arg(h[1]).arg(h[2]).arg(h[3]) + fault));
                        }
                    }
        QCOMPARE(hands, 1820);
    }

    // Zero, negative and very large cards, up to and beyond where plain 64-bit sums stay exact.
    void unusualCards_data()
    {
        QTest::addColumn<Hand>("hand");
        QTest::newRow("zeros") << Hand{0, 0, 0, 0};
        // Zero cards make divisions with no value, and the rows must agree on which results are
        // undefined.
        QTest::newRow("zero divisors") << Hand{0, 24, 0, 1};
        QTest::newRow("negative") << Hand{-3, 8, 0, -1};
        QTest::newRow("largest quick") << Hand{10000, -10000, 9999, 9997};
        QTest::newRow("24 among the largest") << Hand{10000, 10000, 24, 1};
        QTest::newRow("beyond quick") << Hand{10001, 10001, 24, 1};
        // Cards near the int limits, whose products of three cards need more than 64 bits.
        QTest::newRow("overflowing") << Hand{2147483647, -2147483647, 2147483646, 3};
    }
    void unusualCards()
    {
        QFETCH(Hand, hand);
        const QString fault = compare(hand);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_GUILESS_MAIN(TwentyFourReferenceTest)
#include "twenty_four_reference_test.moc"
