// The two ways of writing numbers in Chinese numerals.
#include "topics/chinese_numerals.h"
#include "topics/number_to_chinese.h"

#include "fixtures/topics2/topics_window.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {
// Reads a numeral back into its value; -1 when it holds a character it does not know.
long long parse(const QString& s)
{
    // A digit's position in this string is its value, from 零 at 0 to 九 at 9.
    static const QString digits = QStringLiteral("零一二三四五六七八九");
    // total holds the finished 万, 亿 and 兆 groups, section the part of the current group built from
    // 十, 百 and 千, and num the last digit not yet joined to a unit.
    long long total = 0, section = 0, num = 0;
    for (QChar c : s) {
        const qsizetype d = digits.indexOf(c);
        // A digit replaces num rather than adding to it, so in 一百零一 the 零 sets 0 and the following
        // 一 sets 1.
        if (d >= 0) { num = d; continue; }
        long long unit = 0;
        if (c == QChar(u'十')) unit = 10;
        else if (c == QChar(u'百')) unit = 100;
        else if (c == QChar(u'千')) unit = 1000;
        if (unit) {
            // A bare 十 with no digit before it counts as one ten, so the short form 十一 reads as 10
            // + 1 = 11.
            section += (num == 0 && unit == 10 ? 1 : num) * unit;
            num = 0;
            continue;
        }
        long long group = 0;
        if (c == QChar(u'万')) group = 10000LL;
        else if (c == QChar(u'亿')) group = 100000000LL;
        else if (c == QChar(u'兆')) group = 1000000000000LL;
        // Any character that is not a digit, unit or group marker makes the whole string
        // unreadable.
        if (!group) return -1;
        // A group marker multiplies everything since the last group: in 一百二十万一千 the 120 becomes
        // 1200000, then 一千 adds 1000 for 1201000.
        total += (section + num) * group;
        section = num = 0;
    }
    return total + section + num;
}
} // namespace

// Covers the short form ChineseNumeralShort, the full reading ChineseReading, the single-digit
// ChineseDigit and the text path NumberToChinese.
class ChineseNumeralsTest : public QObject {
    Q_OBJECT
private slots:
    void numHanTakesOneDigitOnly()
    {
        // ChineseDigit takes only one digit character; "07", a letter or an empty string give a
        // null QString.
        QCOMPARE(ChineseDigit(QStringLiteral("7")), QStringLiteral("七"));
        QCOMPARE(ChineseDigit(QStringLiteral("0")), QStringLiteral("零"));
        QCOMPARE(ChineseDigit(QStringLiteral("07")), QString());
        QCOMPARE(ChineseDigit(QStringLiteral("a")), QString());
        QCOMPARE(ChineseDigit(QString()), QString());
    }

    // The short form drops the 一 before 十 only for 10 to 19; inside hundreds it keeps 一十 (110 is
    // 一百一十), and a zero tens digit is written as 零 (101, 202, 2703).
    void shortForm_data()
    {
        QTest::addColumn<qlonglong>("n");
        QTest::addColumn<QString>("text");
        const std::pair<int, const char16_t*> rows[] = {
            {0, u"零"}, {9, u"九"}, {10, u"十"}, {11, u"十一"}, {13, u"十三"}, {15, u"十五"}, {19, u"十九"}, {20, u"二十"},
            {21, u"二十一"}, {40, u"四十"}, {47, u"四十七"}, {99, u"九十九"}, {100, u"一百"}, {101, u"一百零一"},
            {105, u"一百零五"}, {109, u"一百零九"}, {110, u"一百一十"}, {111, u"一百一十一"}, {118, u"一百一十八"},
            {119, u"一百一十九"}, {120, u"一百二十"}, {132, u"一百三十二"}, {150, u"一百五十"}, {182, u"一百八十二"},
            {199, u"一百九十九"},
            // Beyond 199, as the figure pages of 20 and 50 problems need them.
            {200, u"二百"}, {202, u"二百零二"}, {206, u"二百零六"}, {210, u"二百一十"}, {1000, u"一千"},
            {1010, u"一千零一十"}, {1100, u"一千一百"}, {2000, u"二千"}, {2652, u"二千六百五十二"}, {2703, u"二千七百零三"},
        };
        // Rows are named by their number so a failing row shows its value.
        for (const auto& [n, text] : rows) QTest::addRow("%d", n) << qlonglong(n) << QString::fromUtf16(text);
    }
    void shortForm()
    {
        QFETCH(qlonglong, n);
        QFETCH(QString, text);
        QCOMPARE(ChineseNumeralShort(n), text);
    }

    void shortFormCoversTheFigurePages()
    {
        // Every value up to the largest the pages reach is written, and reads back.
        for (int n = 0; n <= 2703; ++n) {
            const QString t = ChineseNumeralShort(n);
            QVERIFY2(!t.isEmpty(), qPrintable(QString::number(n)));
            QCOMPARE(parse(t), qlonglong(n));
            // Up to 199 a 零 appears exactly for 0 and for 101 to 109; above that, values like 1010
            // carry one in the middle.
            if (n <= 199) QCOMPARE(t.contains(QChar(u'零')), n == 0 || (n >= 101 && n <= 109));
        }
    }

    // The full reading keeps 一 before 十 everywhere (一十五, 一十万) and writes one 零 for a run of zeros
    // inside the number, as in 30000500, 三千万零五百.
    void reading_data()
    {
        QTest::addColumn<qlonglong>("n");
        QTest::addColumn<QString>("text");
        const std::pair<long long, const char16_t*> rows[] = {
            {0, u"零"}, {10, u"一十"}, {15, u"一十五"}, {19, u"一十九"}, {20, u"二十"}, {110, u"一百一十"},
            {1005, u"一千零五"}, {1050, u"一千零五十"}, {1100, u"一千一百"}, {8197, u"八千一百九十七"},
            {200000, u"二十万"}, {101000, u"一十万一千"}, {1201000, u"一百二十万一千"}, {10001, u"一万零一"},
            {10010, u"一万零一十"}, {81297, u"八万一千二百九十七"}, {1609997, u"一百六十万九千九百九十七"},
            {30000500, u"三千万零五百"}, {1020000, u"一百零二万"}, {30050000, u"三千零五万"},
            {120000005, u"一亿二千万零五"}, {120099997, u"一亿二千零九万九千九百九十七"}, {240000000, u"二亿四千万"},
            {240099997, u"二亿四千零九万九千九百九十七"},
            // A 万 group of zeros below 亿 keeps no 万.
            {100000001, u"一亿零一"}, {100001000, u"一亿零一千"}, {100000000, u"一亿"}, {1000010000, u"一十亿零一万"},
            {1000000000000LL, u"一兆"}, {9999999999999999LL, u"九千九百九十九兆九千九百九十九亿九千九百九十九万九千九百九十九"},
        };
        // %lld, because the values here go beyond int.
        for (const auto& [n, text] : rows) QTest::addRow("%lld", n) << qlonglong(n) << QString::fromUtf16(text);
    }
    void reading()
    {
        QFETCH(qlonglong, n);
        QFETCH(QString, text);
        QCOMPARE(ChineseReading(n), text);
    }

    void readingReadsBackOverManyNumbers()
    {
        // Digit strings rich in zeros, up to sixteen digits.
        QRandomGenerator rng(7);
        for (int k = 0; k < 20000; ++k) {
            // A length of 1 to 16 and a first digit of 1 to 9 keep the number inside sixteen
            // digits with no leading zero; each later digit is random one time in three and 0
            // otherwise.
            const int len = 1 + rng.bounded(16);
            QString digits = QString::number(1 + rng.bounded(9));
            for (int j = 1; j < len; ++j) digits += QString::number(rng.bounded(3) == 0 ? rng.bounded(10) : 0);
            const long long n = digits.toLongLong();
            const QString t = ChineseReading(n);
            QVERIFY2(parse(t) == n, qPrintable(digits + QStringLiteral(" ") + t));
            // No doubled 零, and an empty group leaves no unit behind: 亿 is never followed directly
            // by 万, nor 兆 by 亿.
            QVERIFY2(!t.contains(QStringLiteral("零零")) && !t.contains(QStringLiteral("亿万")) && !t.contains(QStringLiteral("兆亿")),
                     qPrintable(t));
            // A reading never ends in 零, except the reading of 0 itself.
            QVERIFY2(n == 0 || !t.endsWith(QChar(u'零')), qPrintable(t));
        }
    }

    // The text form the reading and writing pages call: the number as Str writes it.
    void readingOfText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QString>("normalised");
        QTest::addColumn<int>("boxes");
        // NumberToChinese rewrites its text argument; normalised is that text after the call and
        // boxes the number of messages the window showed. A blank or sign is trimmed, letters or a
        // lone point show one message and leave the text, and a fraction or seventeen digits give
        // no reading and no message.
        QTest::newRow("Str form") << QStringLiteral(" 8197") << QStringLiteral("八千一百九十七") << QStringLiteral("8197") << 0;
        QTest::newRow("leading zeros") << QStringLiteral("007") << QStringLiteral("七") << QStringLiteral("7") << 0;
        QTest::newRow("00") << QStringLiteral("00") << QStringLiteral("零") << QStringLiteral("0") << 0;
        QTest::newRow("plus sign") << QStringLiteral("+30050000 ") << QStringLiteral("三千零五万") << QStringLiteral("30050000") << 0;
        QTest::newRow("empty") << QString() << QString() << QString() << 0;
        QTest::newRow("blanks") << QStringLiteral("   ") << QString() << QStringLiteral("   ") << 0;
        QTest::newRow("letters") << QStringLiteral("abc") << QString() << QStringLiteral("abc") << 1;
        QTest::newRow("lone point") << QStringLiteral(" . ") << QString() << QStringLiteral(" . ") << 1;
        QTest::newRow("fraction") << QStringLiteral("2.50") << QString() << QStringLiteral("2.5") << 0;
        QTest::newRow("seventeen digits") << QStringLiteral("10000000000000000") << QString() << QStringLiteral("10000000000000000") << 0;
    }
    void readingOfText()
    {
        QFETCH(QString, text);
        QFETCH(QString, reading);
        QFETCH(QString, normalised);
        QFETCH(int, boxes);
        // The fixture supplies the window state t.f and the message counter t.ui.boxes.
        TopicsWindow t;
        QCOMPARE(NumberToChinese(t.f, text), reading);
        QCOMPARE(text, normalised);
        QCOMPARE(t.ui.boxes, boxes);
    }

    void invalidNumberKeepsTheApplicationTitle()
    {
        // Records the message and its title and answers OK, so nothing waits on a dialog.
        struct TitleUi : SilentUi {
            QString text, title;
            MsgResult showMessage(const QString& t, MsgButtons, const QString& ti) override { text = t; title = ti; return MsgResult::OK; }
        };
        QTemporaryDir dir;
        TitleUi ui;
        // Settings go to a temporary directory, leaving no file behind after the test.
        MainWindowState f(QStringLiteral(TAVORIN_PROGRAM_DIR), ui, std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("s.ini"))));
        // Chinese numerals are not digits, so this text is rejected as an invalid number.
        QString text = QStringLiteral("十二");
        QCOMPARE(NumberToChinese(f, text), QString());
        QCOMPARE(ui.text, QStringLiteral("无效的数字"));
        QVERIFY(ui.title != QStringLiteral("提示"));
        QCOMPARE(ui.title, QCoreApplication::applicationName());
    }

    void readingOutsideItsDomain()
    {
        // A negative value is read with a leading 负, while 10^16 is out of range and gives an
        // empty string.
        QCOMPARE(ChineseReading(-25), QStringLiteral("负二十五"));
        QCOMPARE(ChineseReading(10000000000000000LL), QString()); // seventeen digits
    }
};

QTEST_GUILESS_MAIN(ChineseNumeralsTest)
#include "chinese_numerals_test.moc"
