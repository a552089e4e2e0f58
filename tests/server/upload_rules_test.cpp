// Which uploads the site takes, handled in-process: a class behind one address, a fast
// child, a clock set back, a flood, and the reason a refused child is given.
#include "site/score_store.h"
#include "site/site.h"
#include "site_client.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {
site::Request uploadRequest(const QString& name, const QByteArray& seconds = "37", const QString& kind = QStringLiteral("加法/10以内加法【10题】"),
                            const QString& sender = QStringLiteral("192.0.2.7"))
{
    site::Request r;
    const QByteArray target = site_client::UploadTarget(name, seconds, kind);
    const qsizetype q = target.indexOf('?');
    r.path = target.left(q);
    r.rawQuery = target.mid(q + 1);
    r.sender = sender;
    return r;
}

QString reasonOf(const site::Response& r) { return QString::fromUtf8(r.body); }
} // namespace

class UploadRulesTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    site::ScoreStore store_;
    int files_ = 0;

    // A site of its own per case, so that one case's uploads fill no other's bucket.
    std::unique_ptr<site::Site> freshSite(int perMinute = site::kUploadsPerMinute)
    {
        return std::make_unique<site::Site>(QStringLiteral(TAVORIN_PROGRAM_DIR "/site"), store_, perMinute);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QVERIFY(store_.open(dir_.filePath(QStringLiteral("results.sqlite"))));
    }

    // A class of 40 behind one address (the school's NAT) hands in within seconds.
    void aClassBehindOneAddressIsStored()
    {
        auto site = freshSite();
        for (int child = 0; child < 40; ++child) {
            const site::Response r = site->handle(uploadRequest(QStringLiteral("同学%1").arg(child)));
            QVERIFY2(r.status == 200, qPrintable(QString::number(child) + QLatin1Char(' ') + reasonOf(r)));
        }
    }

    // Times a child's real page can take are stored; times no hand can make are refused, saying why.
    void timeFloor_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("seconds");
        QTest::addColumn<bool>("stored");
        QTest::newRow("10 sums by a fast typist in 2 s") << "加法/10以内加法【10题】" << QByteArray("2") << true;
        QTest::newRow("10 sums shown as 1 s") << "加法/10以内加法【10题】" << QByteArray("1") << true;
        QTest::newRow("10 sums in 0 s") << "加法/10以内加法【10题】" << QByteArray("0") << false;
        QTest::newRow("20 sums in 4 s") << "加法/10以内加法【20题】" << QByteArray("4") << true;
        QTest::newRow("20 sums in 1 s") << "加法/10以内加法【20题】" << QByteArray("1") << false;
    }
    void timeFloor()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, seconds);
        QFETCH(bool, stored);
        auto site = freshSite();
        const qint64 before = store_.count();
        const site::Response r = site->handle(uploadRequest(QStringLiteral("快手"), seconds, kind));
        QCOMPARE(r.status == 200, stored);
        QCOMPARE(store_.count(), before + (stored ? 1 : 0));
        if (!stored) QVERIFY(reasonOf(r).contains(QStringLiteral("成绩没有保存：用时不对。")));
    }

    // Only the counts the program's pages of that exercise have: the options' 10, 20 and 50,
    // and a page's own fixed count.
    void problemCounts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("stored");
        QTest::newRow("option of 50") << "加法/10以内加法【50题】" << true;
        QTest::newRow("a page's own count") << "三年级奥数/一笔画【6题】" << true;
        QTest::newRow("another page's count") << "加法/10以内加法【6题】" << false;
        QTest::newRow("between the options") << "加法/10以内加法【11题】" << false;
        QTest::newRow("200") << "加法/10以内加法【200题】" << false;
    }
    void problemCounts()
    {
        QFETCH(QString, kind);
        QFETCH(bool, stored);
        auto site = freshSite();
        const site::Response r = site->handle(uploadRequest(QStringLiteral("数"), "100", kind));
        QCOMPARE(r.status == 200, stored);
        if (!stored) QVERIFY(reasonOf(r).contains(QStringLiteral("成绩没有保存：练习的名称不对。")));
    }

    // The wall clock set back an hour while the site runs blocks no upload.
    void clockSetBackBlocksNothing()
    {
        auto site = freshSite(20);
        const QDateTime now = QDateTime::currentDateTime();
        for (int i = 0; i < 5; ++i) {
            site::Request r = uploadRequest(QStringLiteral("钟%1").arg(i));
            r.received = now.addSecs(-3600 * (i % 2));
            QCOMPARE(site->handle(r).status, 200);
        }
    }

    // Pages kept ready are made anew once an upload changes them, in every filter it shows in.
    void keptPagesFollowUploads()
    {
        auto site = freshSite();
        auto page = [&](const QByteArray& target) {
            site::Request r;
            const qsizetype q = target.indexOf('?');
            r.path = target.left(q);
            r.rawQuery = target.mid(q + 1);
            return QString::fromUtf8(site->handle(r).body);
        };
        const QByteArray place = "location=" + site_client::Value(QStringLiteral("北京"));
        const QByteArray grade = "&age=" + site_client::Value(QStringLiteral("三年级"));
        const QList<QByteArray> targets = {"/tavrnall.asp?x=1", "/tavrnall.asp?" + place, "/tavrnall.asp?" + place + grade,
                                           "/tavrnall.asp?age=" + site_client::Value(QStringLiteral("三年级")),
                                           "/tavrnn.asp?name=" + site_client::Value(QStringLiteral("新星")) + "&" + place};
        // No other case uploads a time of 3 seconds.
        const QString shown = QStringLiteral("<td>3 秒</td>");
        for (const QByteArray& t : targets) QVERIFY(!page(t).contains(shown));
        QCOMPARE(site->handle(uploadRequest(QStringLiteral("新星"), "3")).status, 200);
        // A page just made may be given for a moment more; the program opens the ranking a second after the upload.
        QTest::qWait(300);
        for (const QByteArray& t : targets) QVERIFY2(page(t).contains(shown), t.constData());
    }

    // Each refusal of a name says what is wrong with it; a name of 32 characters is stored
    // however many UTF-16 units they take.
    void nameRefusalNamesItsCause_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason"); // empty: stored
        QTest::newRow("blank") << QStringLiteral("  ") << QStringLiteral("成绩没有保存：姓名要填。");
        QTest::newRow("tab in three") << QStringLiteral("小\t明") << QStringLiteral("成绩没有保存：姓名里有看不见的字符（比如制表符），请重新填写姓名。");
        QTest::newRow("33 characters") << QString(33, QChar(0x5B57)) << QStringLiteral("成绩没有保存：姓名太长了，最多32个字。");
        QTest::newRow("300 characters") << QString(300, QChar(0x5B57)) << QStringLiteral("成绩没有保存：姓名太长了，最多32个字。");
        QString emoji;
        for (int i = 0; i < 17; ++i) emoji += QString::fromUcs4(U"\U0001F600");
        QTest::newRow("17 emoji") << emoji << QString();
        QTest::newRow("right to left") << QStringLiteral("\u05D3\u05E0\u05D4") << QString();
    }
    void nameRefusalNamesItsCause()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        auto site = freshSite();
        const qint64 before = store_.count();
        const site::Response r = site->handle(uploadRequest(name));
        if (reason.isEmpty()) {
            QCOMPARE(r.status, 200);
            QCOMPARE(store_.count(), before + 1);
        } else {
            QVERIFY(r.status >= 400 && r.status < 500);
            QVERIFY2(reasonOf(r).contains(QStringLiteral("<p id=\"reason\">") + reason + QStringLiteral("</p>")), qPrintable(reasonOf(r)));
            QCOMPARE(store_.count(), before);
        }
    }

    // A retry after a lost answer is answered as stored and stored once; a HEAD stores nothing.
    void sameUploadIsStoredOnce()
    {
        auto site = freshSite();
        const qint64 before = store_.count();
        site::Request head = uploadRequest(QStringLiteral("重发"));
        head.head = true;
        QCOMPARE(site->handle(head).status, 405);
        QCOMPARE(store_.count(), before);
        for (int attempt = 0; attempt < 3; ++attempt) {
            const site::Response r = site->handle(uploadRequest(QStringLiteral("重发")));
            QCOMPARE(r.status, 200);
            QVERIFY(reasonOf(r).contains(QStringLiteral("成绩已经保存")));
        }
        QCOMPARE(store_.count(), before + 1);
        // Another time is another page done.
        QCOMPARE(site->handle(uploadRequest(QStringLiteral("重发"), "38")).status, 200);
        QCOMPARE(store_.count(), before + 2);
    }

    // Equal times share a place and are listed by name in byte order; everyone as fast as the
    // tenth is on the board.
    void equalTimesSharePlace()
    {
        site::ScoreStore store;
        QVERIFY(store.open(dir_.filePath(QStringLiteral("ties.sqlite"))));
        site::Site site(QStringLiteral(TAVORIN_PROGRAM_DIR "/site"), store, 0);
        const QString kind = QStringLiteral("减法/10以内减法【10题】");
        // 丁 (U+4E01) sorts before 王 (U+738B) whichever is stored first.
        const QList<QPair<QString, int>> children = {{QStringLiteral("王"), 30}, {QStringLiteral("丁"), 30}, {QStringLiteral("张"), 40},
                                                     {QStringLiteral("甲"), 41}, {QStringLiteral("乙"), 42}, {QStringLiteral("丙"), 43},
                                                     {QStringLiteral("戊"), 44}, {QStringLiteral("己"), 45}, {QStringLiteral("庚"), 50},
                                                     {QStringLiteral("辛"), 50}, {QStringLiteral("壬"), 50}, {QStringLiteral("癸"), 51}};
        for (const auto& [name, seconds] : children)
            QCOMPARE(site.handle(uploadRequest(name, QByteArray::number(seconds), kind)).status, 200);
        site::Request r;
        r.path = "/tavrnall.asp";
        const QString page = QString::fromUtf8(site.handle(r).body);
        const QRegularExpression row(QStringLiteral("<tr><td>(\\d+)</td><td><a [^>]*>([^<]*)</a>"));
        QStringList board;
        for (auto m = row.globalMatch(page); m.hasNext();) {
            const QRegularExpressionMatch one = m.next();
            board << one.captured(1) + one.captured(2);
        }
        QCOMPARE(board.join(QLatin1Char(' ')), QStringLiteral("1丁 1王 3张 4甲 5乙 6丙 7戊 8己 9壬 9庚 9辛"));
    }

    // One address sending far beyond a class is cut at its bucket and told why.
    void floodIsCutAndToldWhy()
    {
        auto site = freshSite(20);
        int stored = 0;
        site::Response refused;
        for (int i = 0; i < 25 && refused.status == 200; ++i) {
            const site::Response r = site->handle(uploadRequest(QStringLiteral("洪%1").arg(i)));
            if (r.status == 200) ++stored;
            else refused = r;
        }
        QVERIFY2(stored >= 20 && stored <= 21, qPrintable(QString::number(stored)));
        QCOMPARE(refused.status, 429);
        QVERIFY(reasonOf(refused).contains(QStringLiteral("成绩没有保存：上传得太快了，请过一会儿再试。")));
        // Another address is not held back.
        QCOMPARE(site->handle(uploadRequest(QStringLiteral("别人"), "37", QStringLiteral("加法/10以内加法【10题】"), QStringLiteral("192.0.2.8"))).status, 200);
    }
};

QTEST_GUILESS_MAIN(UploadRulesTest)
#include "upload_rules_test.moc"
