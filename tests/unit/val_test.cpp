#include "base/number_helpers.h"

#include <QtTest>

long AwardCountFromSetting(const QString& text);

class ValTest : public QObject {
    Q_OBJECT
private slots:
    void awardCount_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("count");
        QTest::newRow("absent") << QString() << 0;
        QTest::newRow("7") << "7" << 7;
        QTest::newRow("abc") << "abc" << 0;
        QTest::newRow("leading blank") << " 12" << 12;
        QTest::newRow("blank inside") << "1 2" << 12;
        QTest::newRow("3x") << "3x" << 3;
        QTest::newRow("2.5 to even") << "2.5" << 2;
        QTest::newRow("3.5 to even") << "3.5" << 4;
        QTest::newRow("tab and line feed") << "\t4\n2" << 42;
        QTest::newRow("negative") << "-3" << -3;
        QTest::newRow("beyond a Long") << "99999999999" << 0;
        QTest::newRow("exponent") << "1e3" << 1000;
    }
    void awardCount()
    {
        QFETCH(QString, stored);
        QFETCH(int, count);
        QCOMPARE(AwardCountFromSetting(stored), count);
    }
    void valStopsAtFirstForeignCharacter()
    {
        QCOMPARE(numbers::Val(QStringLiteral("12.5.3")), 12.5);
        QCOMPARE(numbers::Val(QStringLiteral("&H1F")), 31.0);
        QCOMPARE(numbers::Val(QStringLiteral("")), 0.0);
    }
};

QTEST_APPLESS_MAIN(ValTest)
#include "val_test.moc"
