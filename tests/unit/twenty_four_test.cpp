// The 24-point search: exact solution lists for known hands, and over every deal of
// cards 1 to 10 that each listed text really makes 24 with the four cards.
#include "shell/main_window_state.h"
#include "pages/twenty_four_page.h"
#include "pages/twenty_four_search.h"
#include "support/test_program.h"

#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <numeric>

using Hand = std::array<int, 4>;
Q_DECLARE_METATYPE(Hand)

namespace {
// An independent reading of a solution text: a card, or "(" left op right ")".
struct Exact {
    long long num = 0, den = 1;
    bool ok = true;
};

Exact reduce(long long n, long long d)
{
    if (d == 0) return {0, 1, false};
    if (d < 0) { n = -n; d = -d; }
    const long long g = std::gcd(n, d);
    return {n / (g ? g : 1), d / (g ? g : 1), true};
}

Exact evaluate(const QString& s, qsizetype& at, QList<int>& cards)
{
    if (at < s.size() && s[at] == u'(') {
        ++at;
        const Exact a = evaluate(s, at, cards);
        const QChar op = at < s.size() ? s[at++] : QChar();
        const Exact b = evaluate(s, at, cards);
        if (at >= s.size() || s[at++] != u')' || !a.ok || !b.ok) return {0, 1, false};
        if (op == u'+') return reduce(a.num * b.den + b.num * a.den, a.den * b.den);
        if (op == u'-') return reduce(a.num * b.den - b.num * a.den, a.den * b.den);
        if (op == u'*') return reduce(a.num * b.num, a.den * b.den);
        if (op == u'/') return reduce(a.num * b.den, a.den * b.num);
        return {0, 1, false};
    }
    qsizetype end = at;
    while (end < s.size() && s[end].isDigit()) ++end;
    if (end == at) return {0, 1, false};
    const int card = s.mid(at, end - at).toInt();
    cards.append(card);
    at = end;
    return {card, 1, true};
}

// Empty when text is a bracketed expression of exactly these four cards worth 24.
QString checkSolution(const QString& text, Hand hand)
{
    qsizetype at = 0;
    QList<int> used;
    const Exact v = evaluate(text, at, used);
    if (at != text.size()) return QStringLiteral("does not parse: ") + text;
    if (!v.ok || v.num != 24 || v.den != 1) return QStringLiteral("not 24: ") + text;
    std::sort(used.begin(), used.end());
    std::sort(hand.begin(), hand.end());
    if (used != QList<int>(hand.begin(), hand.end())) return QStringLiteral("cards differ: ") + text;
    if (text.count(u'(') != 3) return QStringLiteral("not three bracket pairs: ") + text;
    return QString();
}

// An independent search: every expression tree over the four cards (any two of the
// values left are combined, until one is left), each written with its operands of "+"
// and "*" in text order, so that trees equal up to those swaps give one text.
struct Term {
    Exact value;
    QString text;
};

void allTrees(const QList<Term>& terms, QSet<QString>& out)
{
    if (terms.size() == 1) {
        if (terms[0].value.ok && terms[0].value.num == 24 && terms[0].value.den == 1) out.insert(terms[0].text);
        return;
    }
    for (qsizetype i = 0; i < terms.size(); ++i)
        for (qsizetype j = 0; j < terms.size(); ++j) {
            if (i == j) continue;
            QList<Term> rest;
            for (qsizetype k = 0; k < terms.size(); ++k)
                if (k != i && k != j) rest.append(terms[k]);
            const Exact a = terms[i].value, b = terms[j].value;
            const QString& x = terms[i].text;
            const QString& y = terms[j].text;
            const QString lo = std::min(x, y), hi = std::max(x, y);
            const Term made[] = {
                {reduce(a.num * b.den + b.num * a.den, a.den * b.den), "(" + lo + "+" + hi + ")"},
                {reduce(a.num * b.den - b.num * a.den, a.den * b.den), "(" + x + "-" + y + ")"},
                {reduce(a.num * b.num, a.den * b.den), "(" + lo + "*" + hi + ")"},
                {reduce(a.num * b.den, a.den * b.num), "(" + x + "/" + y + ")"},
            };
            for (const Term& t : made) {
                if (!t.value.ok) continue;
                QList<Term> next = rest;
                next.append(t);
                allTrees(next, out);
            }
        }
}

// A solution text of the search in the same form: operands of "+" and "*" in text order.
QString canonical(const QString& s, qsizetype& at)
{
    if (at < s.size() && s[at] == u'(') {
        ++at;
        const QString a = canonical(s, at);
        const QChar op = at < s.size() ? s[at++] : QChar();
        const QString b = canonical(s, at);
        ++at; // ")"
        if (op == u'+' || op == u'*') return "(" + std::min(a, b) + op + std::max(a, b) + ")";
        return "(" + a + op + b + ")";
    }
    qsizetype end = at;
    while (end < s.size() && s[end].isDigit()) ++end;
    const QString card = s.mid(at, end - at);
    at = end;
    return card;
}

// The solutions of the sequential shape alone (the twelve orders).
QStringList sequentialOnly(const Hand& c)
{
    twentyfour::Search s;
    const int orders[12][4] = {{0, 1, 2, 3}, {0, 1, 3, 2}, {0, 2, 1, 3}, {0, 2, 3, 1}, {0, 3, 1, 2}, {0, 3, 2, 1},
                               {1, 2, 3, 0}, {1, 2, 0, 3}, {1, 3, 0, 2}, {1, 3, 2, 0}, {2, 3, 1, 0}, {2, 3, 0, 1}};
    for (const auto& o : orders) s.searchInTurn(c[o[0]], c[o[1]], c[o[2]], c[o[3]]);
    return s.found;
}
} // namespace

class TwentyFourTest : public QObject {
    Q_OBJECT
private slots:
    void knownHands_data()
    {
        QTest::addColumn<Hand>("hand");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("expected"); // the whole list when count is its size, else a part
        QTest::newRow("1 2 3 4") << Hand{1, 2, 3, 4} << 52 << QStringList{QStringLiteral("(4*(3+(1+2)))")};
        QTest::newRow("3 3 8 8 only by a fraction") << Hand{3, 3, 8, 8} << 1 << QStringList{QStringLiteral("(8/(3-(8/3)))")};
        QTest::newRow("1 5 5 5") << Hand{1, 5, 5, 5} << 1 << QStringList{QStringLiteral("(5*(5-(1/5)))")};
        QTest::newRow("1 3 4 6") << Hand{1, 3, 4, 6} << 1 << QStringList{QStringLiteral("(6/(1-(3/4)))")};
        QTest::newRow("3 3 7 7") << Hand{3, 3, 7, 7} << 1 << QStringList{QStringLiteral("(7*(3+(3/7)))")};
        QTest::newRow("4 4 10 10") << Hand{4, 4, 10, 10} << 1 << QStringList{QStringLiteral("(((10*10)-4)/4)")};
        QTest::newRow("1 4 5 6") << Hand{1, 4, 5, 6} << 2 << QStringList{QStringLiteral("(6/((5/4)-1))"), QStringLiteral("(4/(1-(5/6)))")};
        QTest::newRow("6 6 6 6 each text once")
            << Hand{6, 6, 6, 6} << 4
            << QStringList{QStringLiteral("(6+(6+(6+6)))"), QStringLiteral("(((6*6)-6)-6)"), QStringLiteral("((6+6)+(6+6))"),
                           QStringLiteral("((6*6)-(6+6))")};
        QTest::newRow("1 1 1 1 none") << Hand{1, 1, 1, 1} << 0 << QStringList{};
        QTest::newRow("10 10 10 10 none") << Hand{10, 10, 10, 10} << 0 << QStringList{};
        QTest::newRow("1 1 1 2 none") << Hand{1, 1, 1, 2} << 0 << QStringList{};
    }
    void knownHands()
    {
        QFETCH(Hand, hand);
        QFETCH(int, count);
        QFETCH(QStringList, expected);
        const QStringList found = twentyfour::Solve(hand);
        QCOMPARE(found.size(), count);
        if (expected.size() == count) QCOMPARE(found, expected);
        else QCOMPARE(found.first(), expected.first());
    }

    // Sequential solutions come first; the pair-of-pairs ones follow in their search order.
    void pairOfPairsFollow()
    {
        const Hand hand{1, 2, 3, 4};
        const QStringList all = twentyfour::Solve(hand);
        const QStringList sequential = sequentialOnly(hand);
        QVERIFY(sequential.size() < all.size());
        QCOMPARE(all.mid(0, sequential.size()), sequential);
        QCOMPARE(all.at(sequential.size()), QStringLiteral("((1*2)*(3*4))"));
    }

    // Hands whose solutions need the cards paired otherwise than first with second and
    // third with fourth: the search lists every solution the independent search finds, up
    // to the order of the operands of "+" and "*".
    void everyPairingIsSearched_data()
    {
        QTest::addColumn<Hand>("hand");
        // None found by the first pairing alone.
        for (const Hand& h : {Hand{1, 1, 2, 7}, Hand{1, 1, 2, 9}, Hand{1, 1, 3, 5}, Hand{1, 1, 4, 9}, Hand{1, 3, 7, 7}, Hand{1, 4, 7, 7},
                              Hand{1, 4, 7, 9}, Hand{1, 5, 7, 9}, Hand{1, 6, 7, 9}, Hand{1, 7, 9, 10}, Hand{2, 2, 5, 7}, Hand{7, 2, 5, 2}})
            QTest::addRow("%d %d %d %d", h[0], h[1], h[2], h[3]) << h;
        // Some found, others missed.
        for (const Hand& h : {Hand{1, 2, 3, 4}, Hand{5, 5, 4, 6}, Hand{1, 1, 5, 7}, Hand{1, 2, 2, 5}, Hand{2, 3, 4, 6}, Hand{10, 9, 8, 7}})
            QTest::addRow("%d %d %d %d", h[0], h[1], h[2], h[3]) << h;
        // Hands the first pairing already serves fully.
        for (const Hand& h : {Hand{3, 3, 8, 8}, Hand{6, 6, 6, 6}, Hand{1, 1, 1, 1}})
            QTest::addRow("%d %d %d %d", h[0], h[1], h[2], h[3]) << h;
    }
    void everyPairingIsSearched()
    {
        QFETCH(Hand, hand);
        QSet<QString> expected;
        QList<Term> cards;
        for (int c : hand) cards.append({Exact{c, 1, true}, QString::number(c)});
        allTrees(cards, expected);
        QSet<QString> listed;
        const QStringList found = twentyfour::Solve(hand);
        for (const QString& t : found) {
            qsizetype at = 0;
            listed.insert(canonical(t, at));
        }
        QStringList listedTexts = listed.values(), expectedTexts = expected.values();
        listedTexts.sort();
        expectedTexts.sort();
        QCOMPARE(listedTexts, expectedTexts);
        // What the sequential shape finds keeps its place at the head of the list.
        const QStringList sequential = sequentialOnly(hand);
        QCOMPARE(found.mid(0, sequential.size()), sequential);
    }

    // A zero pair is still 0 in sums and differences, however often it was a divisor before.
    void zeroPairKeepsItsValue()
    {
        const QStringList found = twentyfour::Solve({5, 5, 4, 6});
        QCOMPARE(found.size(), 50);
        QCOMPARE(found.first(), QStringLiteral("(6*(4+(5-5)))"));
        for (const char* text : {"((5/5)*(4*6))", "((4*6)/(5/5))", "((5-5)+(4*6))", "((4*6)-(5-5))"})
            QVERIFY2(found.contains(QString::fromLatin1(text)), text);
        QVERIFY(!found.contains(QStringLiteral("((4*6)/(5-5))")));
    }

    // Every deal of 1 to 10: each text makes 24 exactly with the four cards, no text twice,
    // and the number of deals with a solution and the largest list are as known.
    void everyDeal()
    {
        int solvable = 0;
        qsizetype most = 0;
        for (int a = 1; a <= 10; ++a)
            for (int b = 1; b <= 10; ++b)
                for (int c = 1; c <= 10; ++c)
                    for (int d = 1; d <= 10; ++d) {
                        const Hand hand{a, b, c, d};
                        const QStringList found = twentyfour::Solve(hand);
                        if (!found.isEmpty()) ++solvable;
                        most = std::max(most, found.size());
                        QCOMPARE(QSet<QString>(found.begin(), found.end()).size(), found.size());
                        for (const QString& t : found) {
                            const QString fault = checkSolution(t, hand);
                            if (!fault.isEmpty()) QFAIL(qPrintable(fault));
                        }
                    }
        QCOMPARE(solvable, 8558);
        QCOMPARE(most, qsizetype(94));
    }

    // The search on the window reads twentyFour.cards and replaces the solutions.
    void formSearch()
    {
        QTemporaryDir dir;
        QueuedUi ui;
        MainWindowState f(dir.path(), ui, std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("settings.ini"))));
        f.twentyFour.solutions = QStringList{QStringLiteral("old")};
        f.twentyFour.cards = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
        FindTwentyFourSolutions(f.twentyFour);
        QCOMPARE(f.twentyFour.solutions, twentyfour::Solve({1, 2, 3, 4}));

        // A division by zero has no value.
        const twentyfour::Fraction inf = twentyfour::div(twentyfour::Fraction::whole(3), twentyfour::Fraction::whole(0));
        QVERIFY(!inf.defined);
        QVERIFY(std::isinf(inf.toDouble()));
        QVERIFY(!twentyfour::add(inf, twentyfour::Fraction::whole(24)).isWhole(24));
    }
};

QTEST_GUILESS_MAIN(TwentyFourTest)
#include "twenty_four_test.moc"
