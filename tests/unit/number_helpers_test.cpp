// Number text of pages and tags, and the rounding the decimal pages rely on.
#include "base/number_helpers.h"

#include <QtTest>

// `NumText` writes a double with no exponent and no trailing zeros, rounded to 15 significant
// digits so float noise vanishes. For example, 0.1+0.2 gives "0.3" and 1/3 gives fifteen 3s.
class NumberHelpersTest : public QObject {
    Q_OBJECT
private slots:
    void numText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("whole") << 1234567.0 << "1234567";
        QTest::newRow("negative whole") << -42.0 << "-42";
        QTest::newRow("large whole") << 1e15 << "1000000000000000";
        QTest::newRow("below 1 keeps one 0") << 0.7 << "0.7";
        QTest::newRow("negative below 1") << -0.3 << "-0.3";
        QTest::newRow("no trailing zeros") << 5.07 << "5.07";
        QTest::newRow("product noise") << 2.3 * 4.5 << "10.35";
        QTest::newRow("difference noise") << 5.35 - 2.15 << "3.2";
        QTest::newRow("sum noise") << 0.1 + 0.2 << "0.3";
        QTest::newRow("15 significant digits") << 999999.80000001 << "999999.80000001";
        QTest::newRow("beyond 15 digits rounds") << 1.0 / 3.0 << "0.333333333333333";
        QTest::newRow("small, no exponent") << 0.00001234 << "0.00001234";
        QTest::newRow("large, no exponent") << 1.5e20 << "150000000000000000000";
    }
    void numText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(numbers::NumText(value), text);
    }

    void wholePart_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("whole");
        QTest::newRow("positive") << 7.9 << 7.0;
        // `Int` rounds toward minus infinity: −7.1 gives −8. Values far outside the 64-bit integer
        // range come back unchanged.
        QTest::newRow("negative goes down") << -7.1 << -8.0;
        QTest::newRow("whole stays") << -3.0 << -3.0;
        QTest::newRow("beyond a Long") << 1.2e128 << 1.2e128;
        QTest::newRow("far below a Long") << -1e300 << -1e300;
    }
    void wholePart()
    {
        QFETCH(double, value);
        QFETCH(double, whole);
        QCOMPARE(numbers::Int(value), whole);
        // `Int(-0.0)` must give positive zero, so its text never carries a sign.
        QVERIFY(!std::signbit(numbers::Int(-0.0)));
    }

    void singleText_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 12.0f << "12";
        // `SingleText` keeps seven significant digits: 3.1415927f gives "3.141593".
        QTest::newRow("seven digits") << 3.1415927f << "3.141593";
        QTest::newRow("tenth") << 0.1f << "0.1";
    }
    void singleText()
    {
        QFETCH(float, value);
        QFETCH(QString, text);
        QCOMPARE(numbers::SingleText(value), text);
    }

    void roundHalfUp_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("places");
        QTest::addColumn<QString>("text");
        QTest::newRow("half up") << 2.5 << 0 << "3";
        QTest::newRow("half away from zero") << -2.5 << 0 << "-3";
        // `RoundHalfUp` rounds the decimal as written. 2.675 to two places gives 2.68, although
        // its binary value lies just below 2.675.
        QTest::newRow("as written, not as stored") << 2.675 << 2 << "2.68";
        QTest::newRow("noise removed") << 5.35 - 2.15 << 2 << "3.2";
        QTest::newRow("four places") << 1.00005 << 4 << "1.0001";
    }
    void roundHalfUp()
    {
        QFETCH(double, value);
        QFETCH(int, places);
        QFETCH(QString, text);
        // The result is compared through `NumText`, so noise left in the rounded double does not
        // affect the check.
        QCOMPARE(numbers::NumText(numbers::RoundHalfUp(value, places)), text);
    }
};

QTEST_APPLESS_MAIN(NumberHelpersTest)
#include "number_helpers_test.moc"
