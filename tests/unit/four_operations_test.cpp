// The four-operation generators: draws, ranges and windows over many seeds, the lines of
// each layout for fixed draws, the decimal operands, and the draws that used to hang.
#include "base/random_source.h"
#include "base/number_helpers.h"
#include "pages/add_sub_kinds.h"
#include "pages/add_sub_lines.h"
#include "pages/arithmetic_routines.h"
#include "pages/exercise_kind.h"
#include "pages/four_op_pages.h"
#include "pages/mul_div_kinds.h"
#include "pages/mul_div_lines.h"
#include "pages/exercise_kind.h"
#include "pages/node_tag.h"
#include "support/test_program.h"

#include <QtTest>
#include <deque>

// Checks the four-operation generators by driving them with a seeded RandomSource or a Script of
// fixed values. A Script's DrawFn stands in for the random draw, so a test can dictate each value
// and then check the (k, c) arguments of every call. Kind lookups (AddSubKindOf, MulKindOf,
// DivKindOf) turn a family sign and code into a kind, and DrawAddSubPair, DrawMulPair and
// DrawDivPair draw pairs for it. The line builders turn pairs into HTML answer fields, and
// DrawFourOpPage assembles a whole page from a MainWindowState. The macro lets DecimalDigits
// travel through QFETCH and QTest data columns.
Q_DECLARE_METATYPE(DecimalDigits)

namespace {
const QChar kPlus = QLatin1Char('+');
const QChar kMinus = QLatin1Char('-');
// Multiplication sign; the line tests expect it as "×" in the page text.
const QChar kTimes(0x00D7);
// Division sign; the line tests expect it as "÷" in the page text.
const QChar kDivide(0x00F7);
// Field height and font size; the lines expect them as style='height:21;font-size:12pt'.
const FieldStyle kStyle{QStringLiteral("21"), QStringLiteral("12")};
// Draws per kind in the seeded range tests; it is large enough that ranges narrower than 40 values
// are expected to be hit at both ends.
constexpr int kDraws = 3000;

// Draws handed out in order (the lowest value of the range once the script runs out),
// with the (k, c) of every call.
struct Script {
    // Consumed front to back, one value per call, whatever range the call asks for.
    std::deque<long long> values;
    // Every call is recorded, including calls made after the values run out, so tests can count
    // draws that returned the fallback.
    QList<QPair<long long, long long>> calls;
    // The lambda captures this, so the Script must outlive every use of the returned DrawFn.
    DrawFn fn()
    {
        return [this](long long k, long long c) {
            calls.append({k, c});
            // The fallback is c, the lowest value asked for, so an exhausted script still yields a
            // value in range.
            if (values.empty()) return c;
            const long long v = values.front();
            values.pop_front();
            return v;
        };
    }
};

// Builds an eight-entry DecimalDigits whose leading entries come from the list; the list must hold
// at most eight values.
DecimalDigits digits(std::initializer_list<int> first)
{
    // The two leading defaults are 0 and the rest 1, which are also the lowest values the digit
    // draws ask for ({9, 0} twice, then {9, 1}).
    DecimalDigits d{0, 0, 1, 1, 1, 1, 1, 1};
    int i = 0;
    // Entries are filled from index 0, so digits({3, 1}) gives {3, 1, 1, 1, 1, 1, 1, 1}.
    for (int v : first) d[static_cast<size_t>(i++)] = v;
    return d;
}

void selectTab(MainWindowState& f, const QString& caption)
{
    // Selects a tab by finding the caption's position in TabCaptions(), so the caption must match
    // one of them exactly.
    f.tabs.select(static_cast<int>(TabCaptions().indexOf(caption)));
}
} // namespace

// Each block below pairs a _data table with a test slot that fetches its columns by name, so
// column names and types must match the QFETCH and QTEST calls.
class FourOperationsTest : public QObject {
    Q_OBJECT
private slots:
    // ---- the tag's family and topic code

    void splitTag_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QChar>("family");
        QTest::addColumn<int>("code");
        // The family is the first character and the code the digits after it, so "×10003" splits
        // into the multiplication sign and 10003.
        QTest::newRow("four operations") << QStringLiteral("×10003") << kTimes << 10003;
        QTest::newRow("group") << "+0" << kPlus << 0;
        // Digits are read only up to the first non-digit, so "x12abc.htm" gives 12.
        QTest::newRow("page name after the digits") << "x12abc.htm" << QChar(u'x') << 12;
        // A letter right after the family leaves no leading digits, so the code is 0 even though
        // digits follow.
        QTest::newRow("letter first") << "{q8888700" << QChar(u'{') << 0;
        QTest::newRow("family alone") << "!" << QChar(u'!') << 0;
        QTest::newRow("nine digits") << "{601301999" << QChar(u'{') << 601301999;
        // A run of digits too large for the code's type yields 0 rather than a truncated value.
        QTest::newRow("beyond a Long") << "+99999999999" << kPlus << 0;
        // An empty tag gives a null QChar and code 0.
        QTest::newRow("empty") << "" << QChar() << 0;
    }
    void splitTag()
    {
        QFETCH(QString, tag);
        const TagParts t = SplitTag(tag);
        QTEST(t.family, "family");
        QTEST(static_cast<int>(t.code), "code");
    }

    // ---- decimal operands, divisor, remainder

    void decimalOperands_data()
    {
        QTest::addColumn<int>("a1");
        QTest::addColumn<int>("a2");
        QTest::addColumn<DecimalDigits>("d");
        QTest::addColumn<int>("places");
        QTest::addColumn<bool>("product");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("result");
        // Operand a takes its fraction digits from the even entries of d and b from the odd ones:
        // here a = 5 with 3 and 5, b = 2 with 1 and 5, and 5.35 - 2.15 = 3.2.
        QTest::newRow("5.35 - 2.15") << 5 << 2 << digits({3, 1, 5, 5}) << 2 << false << "5.35" << "2.15" << "3.2";
        QTest::newRow("2.3 x 4.5") << 2 << 4 << digits({3, 5}) << 1 << true << "2.3" << "4.5" << "10.35";
        // A fraction digit of 0 with one place leaves a as a whole number, printed "5" rather than
        // "5.0".
        QTest::newRow("fraction 0: whole number") << 5 << 2 << digits({0, 4}) << 1 << false << "5" << "2.4" << "2.6";
        // Interior zeros are kept: d0 = 0 and d2 = 7 give 5.07; d1 = 0 and d3 = 1 give 1.01.
        QTest::newRow("5.07") << 5 << 1 << digits({0, 0, 7, 1}) << 2 << false << "5.07" << "1.01" << "4.06";
        QTest::newRow("difference below 1") << 2 << 1 << digits({0, 3}) << 1 << false << "2" << "1.3" << "0.7";
        QTest::newRow("negative difference") << 1 << 1 << digits({2, 5}) << 1 << false << "1.2" << "1.5" << "-0.3";
        QTest::newRow("zero difference") << 1 << 1 << digits({4, 4}) << 1 << false << "1.4" << "1.4" << "0";
        // With three places a uses d0, d2, d4 (1, 3, 5) and b uses d1, d3, d5 (2, 4, 6); the
        // difference may be negative.
        QTest::newRow("three places use odd and even digits") << 0 << 0 << DecimalDigits{1, 2, 3, 4, 5, 6, 7, 8} << 3 << false
                                                              << "0.135" << "0.246" << "-0.111";
        // The largest case: four places on four- and three-digit whole parts, whose exact product
        // needs 15 significant digits, so NumText must print it without rounding.
        QTest::newRow("four places, 15-digit product") << 9999 << 999 << DecimalDigits{8, 8, 9, 9, 9, 9, 9, 9} << 4 << true
                                                       << "9999.8999" << "999.8999" << "9998898.91002001";
    }
    void decimalOperands()
    {
        QFETCH(int, a1);
        QFETCH(int, a2);
        QFETCH(DecimalDigits, d);
        QFETCH(int, places);
        QFETCH(bool, product);
        // The result is optional and must hold a value for every row here.
        const auto r = MakeDecimalOperands(a1, a2, d, places, product ? DecimalOp::Product : DecimalOp::Difference);
        QVERIFY(r);
        QTEST(numbers::NumText(r->a), "a");
        QTEST(numbers::NumText(r->b), "b");
        QTEST(numbers::NumText(r->result), "result");
    }

    void decimalDigitsDrawnInOrderWhateverThePlaces()
    {
        // The value 5 lies outside 1 to 4, so it checks the draw count when no operands are made.
        for (long places : {1L, 4L, 5L}) {
            DecimalOperands last{-1, -1, -1};
            Script s;
            // With one place a = 5.3 and b = 2.1; with four, a takes 3, 5, 9, 9 and b takes 1, 5,
            // 9, 9.
            s.values = {3, 1, 5, 5, 9, 9, 9, 9};
            DrawDecimalDifference(last, places, 5, 2, s.fn());
            // Exactly eight digit draws happen for every places value: the first two with lowest
            // 0, the remaining six with lowest 1.
            const QList<QPair<long long, long long>> expected{{9, 0}, {9, 0}, {9, 1}, {9, 1}, {9, 1}, {9, 1}, {9, 1}, {9, 1}};
            QCOMPARE(s.calls, expected);
            if (places == 5) {
                // Outside 1 to 4 the fields keep what they held.
                QCOMPARE(last.a, -1.0);
                QCOMPARE(last.result, -1.0);
            } else {
                QCOMPARE(numbers::NumText(last.a), places == 1 ? QStringLiteral("5.3") : QStringLiteral("5.3599"));
                QCOMPARE(numbers::NumText(last.b), places == 1 ? QStringLiteral("2.1") : QStringLiteral("2.1599"));
            }
        }
    }

    // Each places value has its own seed, so a failure can be replayed for one places value at a
    // time.
    void decimalOperandsOverManySeeds()
    {
        RandomSource rnd;
        for (int places = 1; places <= 4; ++places) {
            rnd.seed(static_cast<std::uint64_t>(places));
            for (int i = 0; i < 500; ++i) {
                // DrawFrom adapts the RandomSource to a DrawFn, so real draws pass through the
                // same digit drawing as the scripted tests.
                const DecimalDigits d = DrawDecimalDigits(DrawFrom(rnd));
                const auto r = MakeDecimalOperands(7, 3, d, places, DecimalOp::Difference);
                const QString a = numbers::NumText(r->a);
                // section returns an empty string when a has no decimal point, which happens when
                // one place is asked for and the first digit is 0.
                const QString frac = a.section(QLatin1Char('.'), 1);
                QVERIFY(a.startsWith(QLatin1String("7")));
                // With one place the fraction may vanish, so only an upper bound holds there.
                QVERIFY2(frac.size() <= places, qPrintable(a));
                // The test requires that the leading fraction digit is never 9.
                QVERIFY(!frac.startsWith(QLatin1Char('9')));
                // From two places on, the later digits are drawn from 1 upward, so no trailing
                // zero is trimmed and the length equals places.
                if (places >= 2) QCOMPARE(frac.size(), places);
            }
        }
    }

    void greatestCommonDivisor_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("gcd");
        QTest::newRow("12, 18") << 12 << 18 << 6;
        QTest::newRow("18, 12") << 18 << 12 << 6;
        // A zero argument returns the other one unchanged.
        QTest::newRow("7, 0") << 7 << 0 << 7;
        QTest::newRow("0, 7") << 0 << 7 << 7;
        // Both arguments zero give 0.
        QTest::newRow("0, 0") << 0 << 0 << 0;
        QTest::newRow("coprime") << 35 << 64 << 1;
    }
    void greatestCommonDivisor()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QTEST(static_cast<int>(GreatestCommonDivisor(x, y)), "gcd");
    }

    void modText_data()
    {
        QTest::addColumn<long>("a");
        QTest::addColumn<long>("b");
        QTest::addColumn<QString>("text");
        QTest::newRow("17 mod 5") << 17L << 5L << "2";
        // The remainder takes the dividend's sign, as C++ % does: -7 = 3 × -2 - 1.
        QTest::newRow("-7 mod 3") << -7L << 3L << "-1";
        // A negative divisor does not change the sign: 7 = -3 × -2 + 1.
        QTest::newRow("7 mod -3") << 7L << -3L << "1";
        QTest::newRow("exact") << 12L << 4L << "0";
        // Division by zero gives empty text instead of a number.
        QTest::newRow("divisor 0 gives nothing") << 5L << 0L << "";
    }
    void modText()
    {
        QFETCH(long, a);
        QFETCH(long, b);
        QTEST(numbers::ModText(a, b), "text");
    }

    // ---- addition and subtraction kinds

    void addSubKinds_data()
    {
        QTest::addColumn<QChar>("family");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("aLo");
        QTest::addColumn<int>("aHi");
        QTest::addColumn<int>("bLo");
        QTest::addColumn<int>("bHi");
        QTest::addColumn<int>("rLo");
        QTest::addColumn<int>("rHi");
        // Range kinds: A from the lower bound to N - 1, B from 1 to A - 1.
        const int ranges[][2] = {{10, 2}, {20, 10}, {50, 20}, {100, 50}, {500, 100}, {1000, 500}, {5000, 1000}};
        // For +10 this gives A from 2 to 9, B from 1 to 8 and A - B from 1 to 8; subtraction uses
        // the same bounds.
        for (QChar fam : {kPlus, kMinus})
            for (const auto& r : ranges)
                QTest::addRow("%c%d", fam.toLatin1(), r[0]) << fam << r[0] << r[1] << r[0] - 1 << 1 << r[0] - 2 << 1 << r[0] - 2;
        // Two addends X and Y: A = X + Y, B = Y, R = X.
        const int adds[][5] = {{181, 1, 9, 1, 9},       {182, 1, 9, 10, 48},      {183, 1, 9, 50, 98},
                               {184, 10, 48, 10, 48},   {185, 50, 98, 50, 98},    {186, 20, 98, 100, 999},
                               {187, 100, 999, 100, 999}, {188, 1000, 9899, 1000, 9899}};
        // For +182, X from 1 to 9 and Y from 10 to 48 give A from 11 to 57 and B from 10 to 48.
        for (const auto& a : adds)
            QTest::addRow("+%d", a[0]) << kPlus << a[0] << a[1] + a[3] << a[2] + a[4] << a[3] << a[4] << a[1] << a[2];
        // Single-digit subtraction lets A - B reach 0, unlike the range kinds, whose difference
        // starts at 1.
        QTest::newRow("-281") << kMinus << 281 << 1 << 9 << 1 << 8 << 0 << 8;
        QTest::newRow("-282") << kMinus << 282 << 10 << 48 << 1 << 9 << 1 << 47;
        QTest::newRow("-283") << kMinus << 283 << 50 << 98 << 1 << 9 << 41 << 97;
        QTest::newRow("-284") << kMinus << 284 << 15 << 48 << 10 << 47 << 1 << 38;
        QTest::newRow("-285") << kMinus << 285 << 50 << 98 << 10 << 97 << 1 << 88;
        QTest::newRow("-286") << kMinus << 286 << 100 << 999 << 20 << 98 << 2 << 979;
        QTest::newRow("-287") << kMinus << 287 << 101 << 999 << 100 << 998 << 1 << 899;
        QTest::newRow("-288") << kMinus << 288 << 1001 << 9899 << 1000 << 9898 << 1 << 8899;
    }
    void addSubKinds()
    {
        QFETCH(QChar, family);
        QFETCH(int, code);
        QFETCH(int, aLo);
        QFETCH(int, aHi);
        QFETCH(int, bLo);
        QFETCH(int, bHi);
        QFETCH(int, rLo);
        QFETCH(int, rHi);
        const auto kind = AddSubKindOf(family, code);
        QVERIFY(kind);
        RandomSource rnd;
        rnd.seed(static_cast<std::uint64_t>(code));
        // Min and max start inverted, so the first draw sets both.
        long long minA = aHi, maxA = aLo, minB = bHi, maxB = bLo;
        for (int i = 0; i < kDraws; ++i) {
            const OperandPair p = DrawAddSubPair(*kind, DrawFrom(rnd));
            const QString seen = QStringLiteral("%1|%2").arg(p.a).arg(p.b);
            QVERIFY2(p.a >= aLo && p.a <= aHi, qPrintable(seen));
            QVERIFY2(p.b >= bLo && p.b <= bHi, qPrintable(seen));
            QVERIFY2(p.a - p.b >= rLo && p.a - p.b <= rHi, qPrintable(seen));
            if (family == kPlus) QVERIFY(p.b < p.a); // the first addend is never 0
            minA = std::min(minA, p.a), maxA = std::max(maxA, p.a), minB = std::min(minB, p.b), maxB = std::max(maxB, p.b);
        }
        // Small ranges are reached end to end.
        if (aHi - aLo < 40) {
            QCOMPARE(minA, static_cast<long long>(aLo));
            QCOMPARE(maxA, static_cast<long long>(aHi));
        }
        if (bHi - bLo < 40) {
            QCOMPARE(minB, static_cast<long long>(bLo));
            QCOMPARE(maxB, static_cast<long long>(bHi));
        }
    }

    void unknownCodesHaveNoKind()
    {
        // Codes belong to one family only: 281 is a subtraction kind, so it has no addition kind,
        // and 181 has no subtraction kind.
        QVERIFY(!AddSubKindOf(kPlus, 281));
        QVERIFY(!AddSubKindOf(kMinus, 181));
        QVERIFY(!AddSubKindOf(kPlus, 7));
        // 10004 is a division code and 81 a multiplication code, so each lookup in the other
        // family fails.
        QVERIFY(!MulKindOf(10004));
        QVERIFY(!DivKindOf(81));
    }

    void subtrahendWithoutRoomDrawsTheMinuendAgain_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("lowest");
        QTest::newRow("三位数减三位数") << 287 << 100;
        QTest::newRow("四位数减四位数") << 288 << 1000;
    }
    void subtrahendWithoutRoomDrawsTheMinuendAgain()
    {
        QFETCH(int, code);
        QFETCH(int, lowest);
        Script s;
        // A = lowest leaves no B: A again; then B is drawn until it exceeds lowest - 1.
        s.values = {lowest, lowest + 50, lowest - 1, lowest + 20};
        // For 287 the trace is: A = 100, redrawn; A = 150; B = 99 from (149, 1), rejected as below
        // 100; B = 120.
        const OperandPair p = DrawAddSubPair(*AddSubKindOf(kMinus, code), s.fn());
        QCOMPARE(p.a, static_cast<long long>(lowest + 50));
        QCOMPARE(p.b, static_cast<long long>(lowest + 20));
        QCOMPARE(s.calls.size(), 4);
        // The subtrahend's draw asks for lowest value 1 and top A - 1, so the lower bound of B is
        // enforced by rejection rather than by the draw range.
        QCOMPARE(s.calls[2], (QPair<long long, long long>(lowest + 49, 1)));
    }

    void pairCounts_data()
    {
        QTest::addColumn<QChar>("family");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("pairs");
        // +10 pairs A from 2 to 9 with B from 1 to A - 1: 1 + 2 + ... + 8 = 36.
        QTest::newRow("10以内加法") << kPlus << 10 << 36;
        // Nine first addends times nine second addends gives 81.
        QTest::newRow("一位数加一位数") << kPlus << 181 << 81;
        QTest::newRow("一位数减一位数") << kMinus << 281 << 37;
        QTest::newRow("两位数减两位数容易") << kMinus << 284 << 731;
        QTest::newRow("一位数乘法") << kTimes << 81 << 81;
        QTest::newRow("100内两位数乘一位数") << kTimes << 100 << 109;
        QTest::newRow("直用乘法口诀除法") << kDivide << 10000 << 81;
        QTest::newRow("两位数除以两位数") << kDivide << 10004 << 106;
    }
    void pairCounts()
    {
        QFETCH(QChar, family);
        QFETCH(int, code);
        QFETCH(int, pairs);
        long long n = 0;
        // The second argument is a cap on the count; 100000 lies above every expected total here,
        // so the full count comes back.
        if (family == kTimes) n = MulPairCount(*MulKindOf(code), 100000);
        else if (family == kDivide) n = DivPairCount(*DivKindOf(code), 100000);
        else n = AddSubPairCount(*AddSubKindOf(family, code), 100000);
        QCOMPARE(n, static_cast<long long>(pairs));
        // Counting stops once there are enough.
        if (family == kTimes) QCOMPARE(MulPairCount(*MulKindOf(code), 20), 20LL);
        else if (family == kDivide) QCOMPARE(DivPairCount(*DivKindOf(code), 20), 20LL);
        else QCOMPARE(AddSubPairCount(*AddSubKindOf(family, code), 20), 20LL);
    }

    void problemCountCap()
    {
        // Codes 10, 181 and 281 bring a request for 50 down to 20.
        QCOMPARE(AddSubProblemCount(10, 50), 20L);
        QCOMPARE(AddSubProblemCount(181, 50), 20L);
        QCOMPARE(AddSubProblemCount(281, 50), 20L);
        // A request already at 20 stays at 20 for a capped kind.
        QCOMPARE(AddSubProblemCount(10, 20), 20L);
        // Codes 20 and 182 return the request unchanged.
        QCOMPARE(AddSubProblemCount(20, 50), 50L);
        QCOMPARE(AddSubProblemCount(182, 50), 50L);
    }

    // ---- multiplication and division kinds

    void mulKinds_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("aLo");
        QTest::addColumn<int>("aHi");
        QTest::addColumn<int>("bLo");
        QTest::addColumn<int>("bHi");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        // Columns: code, A range, B range, then the inclusive product window.
        const int rows[][7] = {
            {81, 1, 9, 1, 9, 1, 81},                  {100, 10, 50, 2, 9, 20, 100},
            {250, 10, 99, 2, 9, 100, 250},            {251, 10, 25, 10, 25, 100, 250},
            {500, 10, 99, 2, 9, 250, 500},            {501, 10, 50, 10, 30, 250, 500},
            {1000, 10, 99, 5, 9, 500, 1000},          {1001, 10, 99, 10, 40, 500, 1000},
            {5000, 10, 99, 10, 99, 1000, 5000},       {5001, 100, 999, 1, 9, 1000, 5000},
            {5002, 100, 999, 10, 99, 1000, 5000},     {10000, 10, 99, 10, 99, 5000, 10000},
            {10001, 100, 999, 10, 99, 5000, 10000},   {10002, 100, 999, 10, 99, 10000, 999 * 99},
            {10003, 100, 999, 100, 999, 10000, 999 * 999},
        };
        for (const auto& r : rows) QTest::addRow("x%d", r[0]) << r[0] << r[1] << r[2] << r[3] << r[4] << r[5] << r[6];
    }
    void mulKinds()
    {
        QFETCH(int, code);
        QFETCH(int, aLo);
        QFETCH(int, aHi);
        QFETCH(int, bLo);
        QFETCH(int, bHi);
        QFETCH(int, low);
        QFETCH(int, high);
        const auto kind = MulKindOf(code);
        QVERIFY(kind);
        RandomSource rnd;
        rnd.seed(static_cast<std::uint64_t>(code));
        for (int i = 0; i < kDraws; ++i) {
            // DrawMulPair returns a pair whose a and b stay in range and whose product lies in the
            // window; the loop checks both for every draw.
            const MulPair p = DrawMulPair(*kind, DrawFrom(rnd));
            const QString seen = QStringLiteral("%1x%2").arg(p.a).arg(p.b);
            QVERIFY2(p.a >= aLo && p.a <= aHi && p.b >= bLo && p.b <= bHi, qPrintable(seen));
            QVERIFY2(p.a * p.b >= low && p.a * p.b <= high, qPrintable(seen));
        }
    }

    void productWindowBoundsAreInclusive_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QList<long long>>("draws");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        // 10 × 2 = 20 is below 100 and is redrawn; 25 × 4 = 100 sits on the lower bound and is
        // accepted.
        QTest::newRow("25 x 4 = 100") << 250 << QList<long long>{10, 2, 25, 4} << 25 << 4;
        // 51 × 5 = 255 exceeds 250 and is redrawn; 50 × 5 = 250 on the upper bound is accepted.
        QTest::newRow("50 x 5 = 250") << 250 << QList<long long>{51, 5, 50, 5} << 50 << 5;
        // 100 × 99 = 9900 falls short of 10000, so the second pair 400 × 25 = 10000 is taken.
        QTest::newRow("10000 exactly") << 10002 << QList<long long>{100, 99, 400, 25} << 400 << 25;
        // A single pair is scripted, so the kind must accept 100 × 100 on the first draw.
        QTest::newRow("no window: 100 x 100") << 10003 << QList<long long>{100, 100} << 100 << 100;
    }
    void productWindowBoundsAreInclusive()
    {
        QFETCH(int, code);
        QFETCH(QList<long long>, draws);
        Script s;
        // Each row scripts exactly the draws its kind is expected to consume.
        s.values.assign(draws.begin(), draws.end());
        const MulPair p = DrawMulPair(*MulKindOf(code), s.fn());
        QTEST(static_cast<int>(p.a), "a");
        QTEST(static_cast<int>(p.b), "b");
        // An empty script proves the rejected pair was really drawn and dropped before the
        // accepted one.
        QVERIFY(s.values.empty());
    }

    void divKinds_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("cLo");
        QTest::addColumn<int>("cHi");
        QTest::addColumn<int>("bLo");
        QTest::addColumn<int>("bHi");
        QTest::addColumn<int>("aLo");
        // Columns: code, dividend C range, divisor B range, and the lowest quotient A.
        const int rows[][6] = {
            {10000, 1, 81, 1, 9, 1},            {10001, 10, 99, 2, 9, 2},
            {10002, 100, 999, 2, 9, 12},        {10003, 1000, 9999, 2, 9, 112},
            {10004, 11, 99, 10, 49, 2},         {10005, 100, 999, 11, 99, 2},
            {10006, 1000, 9999, 11, 99, 11},    {10007, 10000, 99999, 11, 99, 102},
            {10008, 200, 999, 100, 499, 2},     {10009, 1000, 9999, 100, 999, 2},
            {10010, 10000, 99999, 100, 999, 11}, {10011, 100000, 999999, 100, 999, 101},
        };
        for (const auto& r : rows) QTest::addRow("d%d", r[0]) << r[0] << r[1] << r[2] << r[3] << r[4] << r[5];
    }
    void divKinds()
    {
        QFETCH(int, code);
        QFETCH(int, cLo);
        QFETCH(int, cHi);
        QFETCH(int, bLo);
        QFETCH(int, bHi);
        QFETCH(int, aLo);
        const auto kind = DivKindOf(code);
        QVERIFY(kind);
        RandomSource rnd;
        rnd.seed(static_cast<std::uint64_t>(code));
        for (int i = 0; i < kDraws; ++i) {
            // Pairs come back as dividend c, divisor b and quotient a, with a × b = c, so every
            // division is exact.
            const DivPair p = DrawDivPair(*kind, DrawFrom(rnd));
            const QString seen = QStringLiteral("%1/%2=%3").arg(p.c).arg(p.b).arg(p.a);
            QVERIFY2(p.a * p.b == p.c, qPrintable(seen));
            QVERIFY2(p.c >= cLo && p.c <= cHi, qPrintable(seen));
            QVERIFY2(p.b >= bLo && p.b <= bHi, qPrintable(seen));
            QVERIFY2(p.a >= aLo, qPrintable(seen));
        }
    }

    void leastThreeDigitDividendIsDrawnAgain()
    {
        // C = 100 leaves only the divisor 100: both are drawn again.
        Script s;
        // The first pair, 100 and 100, would give quotient 1, below this kind's lowest quotient of
        // 2; 300 and 150 give 2.
        s.values = {100, 100, 300, 150};
        const DivPair p = DrawDivPair(*DivKindOf(10008), s.fn());
        QCOMPARE(p.c, 300LL);
        QCOMPARE(p.a, 2LL);
        // The fourth call is the divisor draw of the second attempt, made after the dividend 300
        // was drawn.
        QCOMPARE(s.calls[3], (QPair<long long, long long>(200, 100)));
    }

    // ---- lines of each layout

    void lines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        // Plain addition takes the sum and one addend and shows that addend first: sum 19 and
        // addend 7 give "7+12=" with answer 19.
        QTest::newRow("plain addition") << AddSubPlainLine(kPlus, 3, 19, 7, kStyle)
            << "第3题：7+12= <input class=text  style='height:21;font-size:12pt'  name=answer3 type=text size=7 tag=19><br><br>";
        // Subtraction shows A - B directly, and the tag holds the difference, 0 here.
        QTest::newRow("plain subtraction") << AddSubPlainLine(kMinus, 1, 1, 1, kStyle)
            << "第1题：1-1= <input class=text    style='height:21;font-size:12pt'  name=answer1 type=text size=7 tag=0><br><br>";
        // Vertical rows are padded with &nbsp; so that the number row and the signed row each fill
        // four character places: three spaces before 7, one before +12.
        QTest::newRow("vertical 7 + 12") << AddSubVerticalLine(kPlus, 1, 19, 7, kStyle)
            << "第1题：<br>&nbsp;&nbsp;&nbsp;7<br>&nbsp;+12<br>---------<br> <input class=text  style='height:21;font-size:12pt'    name=answer1 type=text size=7 tag=19><br><br>";
        // 123 takes one space and -5 takes two, again four places each.
        QTest::newRow("vertical 123 - 5") << AddSubVerticalLine(kMinus, 2, 123, 5, kStyle)
            << "第2题：<br>&nbsp;123<br>&nbsp;&nbsp;-5<br>---------<br> <input class=text   style='height:21;font-size:12pt'    name=answer2 type=text size=7 tag=118><br><br>";
        QTest::newRow("vertical equal widths") << AddSubVerticalLine(kMinus, 1, 50, 10, kStyle)
            << "第1题：<br>&nbsp;&nbsp;50<br>&nbsp;-10<br>---------<br> <input class=text   style='height:21;font-size:12pt'    name=answer1 type=text size=7 tag=40><br><br>";
        // The tag holds the largest whole answer: 3 + ? < 8 allows at most 4; the visible field is
        // named Qanswer1 and a hidden answer1 field repeats the tag.
        QTest::newRow("inequality 3 + ? < 8") << AddSubInequalityLine(kPlus, 1, 8, 3, kStyle)
            << "第1题：3+ <input class=text   style='height:21;font-size:12pt'   name=Qanswer1 type=text size=7 tag=4> < 8<input name=answer1 type=hidden size=7 tag=4><br><br>";
        // 8 - ? > 5 needs ? < 3, so the tag is 2.
        QTest::newRow("inequality 8 - ? > 5") << AddSubInequalityLine(kMinus, 4, 8, 3, kStyle)
            << "第4题：8- <input class=text   style='height:21;font-size:12pt'   name=Qanswer4 type=text size=7 tag=2> > 5<input name=answer4 type=hidden size=7 tag=2><br><br>";
        // Decimal addition receives the sum 2.0, the addend 1.3 and the other addend 0.7, and
        // shows the two addends with the sum as the answer.
        QTest::newRow("decimal addition below 1") << AddSubDecimalLine(kPlus, 1, 2.0, 1.3, 0.7, kStyle)
            << "第1题：1.3+0.7= <input class=text   style='height:21;font-size:12pt'   name=answer1 type=text size=7 tag=2><br><br>";
        // A negative difference is written into the tag with its sign.
        QTest::newRow("decimal subtraction negative") << AddSubDecimalLine(kMinus, 1, 1.2, 1.5, -0.3, kStyle)
            << "第1题：1.2-1.5= <input class=text   style='height:21;font-size:12pt'   name=answer1 type=text size=7 tag=-0.3><br><br>";
        // The spacing between attributes differs between layouts and signs, and every line is
        // compared character for character.
        QTest::newRow("multiplication") << MulLine(5, 25, 4, kStyle)
            << "第5题：25×4= <input class=text  style='height:21;font-size:12pt'   name=answer5 type=text size=7 tag=100><br><br>";
        // Arguments are problem number, dividend, divisor and quotient, so 7 ÷ 1 has answer 7.
        QTest::newRow("division") << DivLine(1, 7, 1, 7, kStyle)
            << "第1题：7÷1= <input class=text   style='height:21;font-size:12pt'  name=answer1 type=text size=7 tag=7><br><br>";
        QTest::newRow("decimal multiplication") << MulDecimalLine(1, 2.3, 4.5, 2.3 * 4.5, kStyle)
            << "第1题：2.3×4.5= <input class=text   style='height:21;font-size:12pt'  name=answer1 type=text size=7 tag=10.35><br><br>";
        // Division shows the product as dividend and one factor as divisor, so the answer is the
        // other factor, 2.3.
        QTest::newRow("decimal division") << DivDecimalLine(1, 2.3 * 4.5, 4.5, 2.3, kStyle)
            << "第1题：10.35÷4.5= <input class=text   style='height:21;font-size:12pt'   name=answer1 type=text size=7 tag=2.3><br><br>";
    }
    void lines()
    {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        QCOMPARE(line, expected);
    }

    // ---- whole pages for fixed draws

    void pagesForFixedDraws_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QChar>("family");
        QTest::addColumn<int>("code");
        QTest::addColumn<QList<long long>>("draws");
        QTest::addColumn<QString>("line");
        const QString integer = QStringLiteral("加减乘除");
        const QString decimal = QStringLiteral("小数计算");
        // The w6, w7 and w8 toolbar buttons pick the layout that FourOpLayoutOf reads from the
        // state.
        QTest::newRow("vertical 7 + 12") << integer << "w7" << kPlus << 20 << QList<long long>{19, 7}
            << "第1题：<br>&nbsp;&nbsp;&nbsp;7<br>&nbsp;+12<br>---------<br> <input class=text  style='height:21;font-size:12pt'    name=answer1 type=text size=7 tag=19><br><br>";
        QTest::newRow("vertical 123 - 5") << integer << "w7" << kMinus << 500 << QList<long long>{123, 5}
            << "第1题：<br>&nbsp;123<br>&nbsp;&nbsp;-5<br>---------<br> <input class=text   style='height:21;font-size:12pt'    name=answer1 type=text size=7 tag=118><br><br>";
        QTest::newRow("inequality 3 + ? < 8") << integer << "w8" << kPlus << 10 << QList<long long>{8, 3}
            << "第1题：3+ <input class=text   style='height:21;font-size:12pt'   name=Qanswer1 type=text size=7 tag=4> < 8<input name=answer1 type=hidden size=7 tag=4><br><br>";
        // +182 draws X, then Y: X = 3, Y = 40 give A = 43 and B = 40, shown as "40+3".
        QTest::newRow("addends drawn X then Y") << integer << "w6" << kPlus << 182 << QList<long long>{3, 40}
            << "第1题：40+3= <input class=text  style='height:21;font-size:12pt'  name=answer1 type=text size=7 tag=43><br><br>";
        // The decimal tab ignores the layout buttons.
        QTest::newRow("decimal 1.3 + 0.7") << decimal << "w7" << kPlus << 10 << QList<long long>{2, 1, 0, 3}
            << "第1题：1.3+0.7= <input class=text   style='height:21;font-size:12pt'   name=answer1 type=text size=7 tag=2><br><br>";
        QTest::newRow("decimal 2.3 x 4.5") << decimal << "w6" << kTimes << 81 << QList<long long>{2, 4, 3, 5}
            << "第1题：2.3×4.5= <input class=text   style='height:21;font-size:12pt'  name=answer1 type=text size=7 tag=10.35><br><br>";
        QTest::newRow("decimal 10.35 / 4.5") << decimal << "w6" << kDivide << 10000 << QList<long long>{2, 4, 3, 5}
            << "第1题：10.35÷4.5= <input class=text   style='height:21;font-size:12pt'   name=answer1 type=text size=7 tag=2.3><br><br>";
        // Division draws the quotient, then the divisor: 7 and 1 give 7 ÷ 1.
        QTest::newRow("quotient drawn first") << integer << "w8" << kDivide << 10000 << QList<long long>{7, 1}
            << "第1题：7÷1= <input class=text   style='height:21;font-size:12pt'  name=answer1 type=text size=7 tag=7><br><br>";
    }
    void pagesForFixedDraws()
    {
        QFETCH(QString, tab);
        QFETCH(QString, button);
        QFETCH(QChar, family);
        QFETCH(int, code);
        QFETCH(QList<long long>, draws);
        QFETCH(QString, line);
        TestProgram p;
        MainWindowState& f = *p.state;
        // The tab must be selected before the button press, and the problem count set, so that
        // DrawFourOpPage and FourOpLayoutOf read the final state.
        selectTab(f, tab);
        f.toolbar.press(button);
        f.options.problemCount = 1;
        Script s;
        s.values.assign(draws.begin(), draws.end());
        // Only the first values come from the script; the remaining digit draws fall back to their
        // lowest values.
        const QString page = exercise::DrawFourOpPage(f, family, code, FourOpLayoutOf(f), s.fn());
        // Only addition pages start with the tab-key hint line.
        const QString hint = family == kPlus ? QStringLiteral("提示：按tab键光标移动到下一个文本框。<br><br>") : QString();
        // The page ends with the finish button line, and nothing else is expected besides the hint
        // and the one problem.
        QCOMPARE(page, hint + line
                           + QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; <input class=button "
                                            "name=finish type=button size=7 value=提交答案 tag=十><br><br>"));
        // Eight decimal digits follow every pair, on every tab.
        QCOMPARE(s.calls.size(), 2 + 8);
    }

    void repeatedPairIsDrawnAgain()
    {
        TestProgram p;
        MainWindowState& f = *p.state;
        f.options.problemCount = 2;
        Script s;
        // 8 + 1, its digits, 8 + 1 again (drawn anew), then 9 + 1.
        s.values = {9, 1, 0, 0, 1, 1, 1, 1, 1, 1, 9, 1, 9, 8};
        // Trace: 9, 1 gives "1+8"; eight digits follow; 9, 1 repeats and is redrawn with no digits
        // drawn for it; 9, 8 gives "8+1".
        const QString page = exercise::DrawFourOpPage(f, kPlus, 10, FourOpLayoutOf(f), s.fn());
        QVERIFY(page.contains(QStringLiteral("第1题：1+8=")));
        QVERIFY(page.contains(QStringLiteral("第2题：8+1=")));
        // The rejected repeat is not counted: drawnPage.count is 2.
        QCOMPARE(f.session.drawnPage.count, 2L);
    }

    void scarceKindsFillThePageWithEveryPair_data()
    {
        QTest::addColumn<QChar>("family");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("problems");
        QTest::newRow("10以内加法") << kPlus << 10 << 40 << 36;
        QTest::newRow("一位数减一位数") << kMinus << 281 << 100 << 37;
        QTest::newRow("一位数乘法") << kTimes << 81 << 100 << 81;
        QTest::newRow("直用乘法口诀除法") << kDivide << 10000 << 100 << 81;
        QTest::newRow("nothing asked") << kPlus << 20 << 0 << 0;
    }
    void scarceKindsFillThePageWithEveryPair()
    {
        QFETCH(QChar, family);
        QFETCH(int, code);
        QFETCH(int, asked);
        QFETCH(int, problems);
        TestProgram p;
        MainWindowState& f = *p.state;
        // A fixed seed makes the page reproducible.
        f.rnd.seed(7);
        f.options.problemCount = asked;
        const bool addSub = family == kPlus || family == kMinus;
        // A default FourOpLayout and live random draws are used, so only the number of problems is
        // checked, not their text.
        const QString page = exercise::DrawFourOpPage(f, family, code, FourOpLayout{}, DrawFrom(f.rnd));
        // Each problem line contains "题：" once, so the count of that text equals the number of
        // problems on the page.
        QCOMPARE(static_cast<int>(page.count(QStringLiteral("题："))), problems);
        QCOMPARE(f.session.drawnPage.count, static_cast<long>(problems));
        // For multiplication and division the status bar's third panel also shows the number of
        // problems.
        if (!addSub) QCOMPARE(f.statusBar.panel(2), QString::number(problems));
    }
};

// Runs the tests without a GUI application, and the included moc file provides the slot metadata
// for the class.
QTEST_GUILESS_MAIN(FourOperationsTest)
#include "four_operations_test.moc"
