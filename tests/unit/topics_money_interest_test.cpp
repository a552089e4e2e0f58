// Bank interest on 10000 yuan.
#include "fixtures/topics2/topics_window.h"
#include "topics/topics.h"

#include <QtTest>

class TopicsMoneyInterestTest : public QObject {
    Q_OBJECT
private slots:
    // Problem i's tag, from the worked values of each kind.
    void tags_data()
    {
        QTest::addColumn<long>("code");
        QTest::addColumn<int>("problem");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("tag");
        // Current deposits earn 0.36% a year over a 360-day year, so 15 days give 10000 × 0.0036 ×
        // 15 / 360 = 1.5 and 750 days give 75. Problem 50 exists only because tags() sets fifty
        // problems.
        QTest::newRow("15 days") << 7537501L << 1 << "15天" << "1.5";
        QTest::newRow("30 days") << 7537501L << 2 << "30天" << "3";
        QTest::newRow("45 days") << 7537501L << 3 << "45天" << "4.5";
        QTest::newRow("750 days") << 7537501L << 50 << "750天" << "75";
        // Time beyond whole three-month terms earns the current rate at 30 days a month. So 1
        // month gives 3, one term gives 10000 × 2.25% × 3 / 12 = 56.25, and 4 months give 56.25 +
        // 3 = 59.25.
        QTest::newRow("3 months, 1") << 7537502L << 1 << "1月" << "3";
        QTest::newRow("3 months, one term") << 7537502L << 3 << "3月" << "56.25";
        QTest::newRow("3 months, 4") << 7537502L << 4 << "4月" << "59.25";
        QTest::newRow("6 months, 4") << 7537503L << 1 << "4月" << "12";
        QTest::newRow("6 months, one term") << 7537503L << 3 << "6月" << "125";
        QTest::newRow("6 months, 7") << 7537503L << 4 << "7月" << "128";
        QTest::newRow("1 year, 8") << 7537504L << 1 << "8月" << "24";
        QTest::newRow("1 year, 12") << 7537504L << 3 << "12月" << "275";
        QTest::newRow("1 year, 14") << 7537504L << 4 << "14月" << "281";
        QTest::newRow("2 years, 18") << 7537505L << 3 << "18月" << "54";
        QTest::newRow("2 years, 24") << 7537505L << 4 << "24月" << "710";
        QTest::newRow("3 years, 36") << 7537506L << 2 << "36月" << "1245";
        QTest::newRow("3 years, 54") << 7537506L << 3 << "54月" << "1299";
        // 108 months are three whole 36-month terms at 1245 each, so 3 × 1245 = 3735, written with
        // no decimal part.
        QTest::newRow("3 years, 108 is not a long decimal") << 7537506L << 6 << "108月" << "3735";
        // One five-year term at 4.55% gives 2275. 90 months add 30 months of current interest,
        // which is 90, for 2365. 1500 months are 25 whole terms, giving 56875.
        QTest::newRow("5 years, 60") << 7537507L << 2 << "60月" << "2275";
        QTest::newRow("5 years, 90") << 7537507L << 3 << "90月" << "2365";
        QTest::newRow("5 years, 1500") << 7537507L << 50 << "1500月" << "56875";
    }
    void tags()
    {
        QFETCH(long, code);
        QFETCH(int, problem);
        QFETCH(QString, question);
        QFETCH(QString, tag);
        TopicsWindow t;
        // Each row uses a fresh window asking for fifty problems. The whole answer line, field
        // included, must appear verbatim in the page.
        t.f.options.problemCount = 50;
        const QString page = BankInterestPage(t.f, code);
        const QString line = QStringLiteral("第%1题：").arg(problem) + question + QStringLiteral("的利息 = ")
                           + startField(QStringLiteral("answer%1").arg(problem), tag) + QStringLiteral(" 元<br><br>");
        QVERIFY2(page.contains(line), qPrintable(line));
    }

    void pages_data()
    {
        QTest::addColumn<long>("code");
        QTest::addColumn<QString>("header");
        QTest::newRow("current") << 7537501L << "活期存款年利率是百分之零点三六，壹万元存如下天数的利息是多少？（银行按360天计一年）<br><br>";
        QTest::newRow("3 months") << 7537502L << "三个月整存利率是百分之二点二五，壹万元按三个月整存，存如下月数的利息是多少？（超过3个月的部分，按活期计算利息，一月计30天）<br><br>";
        QTest::newRow("5 years") << 7537507L << "五年整存利率是百分之四点五五，壹万元按五年整存，存如下月数的利息是多少？（超过整五年的部分，按活期计算利息，一月计30天）<br><br>";
    }
    void pages()
    {
        QFETCH(long, code);
        QFETCH(QString, header);
        // For each problem count, the page opens with its rate header, ends with the page end, and
        // holds exactly that many answer fields.
        for (long count : {10L, 20L, 50L}) {
            TopicsWindow t;
            t.f.options.problemCount = count;
            const QString page = BankInterestPage(t.f, code);
            QVERIFY(page.startsWith(header));
            QVERIFY(page.endsWith(QStringLiteral(" 元<br><br>") + kPageEnd));
            const auto fields = pageFields(page);
            QCOMPARE(fields.size(), count);
            for (const auto& fd : fields) {
                // Every amount is a multiple of 0.25 written exactly.
                QVERIFY2(QRegularExpression(QStringLiteral("^\\d+(\\.(25|5|75))?$")).match(fd.tag).hasMatch(), qPrintable(fd.tag));
            }
            // A second window with the same count must build the identical page, so the amounts do
            // not vary between builds.
            TopicsWindow again;
            again.f.options.problemCount = count;
            QCOMPARE(BankInterestPage(again.f, code), page);
        }
    }

    // The code after the last kind returns only the page end. It also brings the side pane to the
    // front and loads the rate table beside the program. The bare group code returns only the page
    // end.
    void rateTableLeavesTheButtonBehind()
    {
        // Records each address the side pane is asked to load instead of loading it.
        struct Recorder : PageLoader {
            QStringList urls;
            void load(BrowserPane&, const QString& url) override { urls << url; }
        } loader;
        TopicsWindow t;
        t.f.sidePane.setLoader(&loader);
        QCOMPARE(BankInterestPage(t.f, 7537508), kPageEnd);
        QCOMPARE(t.f.zOrder.first(), ScreenPane::Side);
        QCOMPARE(loader.urls, QStringList{t.f.programPath() + QStringLiteral("/zimu/最新银行利率表.htm")});
        QVERIFY(QFile::exists(t.f.programPath(QStringLiteral("/zimu/最新银行利率表.htm"))));
        QCOMPARE(BankInterestPage(t.f, 75375), kPageEnd);
    }
};

QTEST_APPLESS_MAIN(TopicsMoneyInterestTest)
#include "topics_money_interest_test.moc"
