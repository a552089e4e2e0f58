// The maker's site through real HTTP: a tavorin-server started on a free port.
#include "site/query_values.h"
#include "site/score_store.h"
#include "site/site.h"
#include "site_client.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

namespace {
// Status stays 0 when the reply carries no HTTP status attribute, so a refused or broken
// connection never compares equal to a real code.
struct Answer {
    int status = 0;
    QString body;
};
} // namespace

// One server process serves every case and writes one database, so each case measures stored rows
// as a difference from its own starting count rather than as an absolute number.
class SiteTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QProcess server_;
    // Scheme, host and port of the running server, taken from its first output line in
    // initTestCase; every request and port() depend on it being set there first.
    QString base_;
    QNetworkAccessManager nam_;

    // Blocks in a local event loop until the reply finishes, then returns status and UTF-8 body;
    // the path is used as already-encoded bytes, so callers must percent-encode anything outside
    // Latin-1 themselves.
    Answer get(const QString& pathAndQuery)
    {
        QNetworkReply* reply = nam_.get(QNetworkRequest(QUrl::fromEncoded(base_.toLatin1() + pathAndQuery.toLatin1())));
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        // Status and body are read before deleteLater, which only frees the reply once control
        // returns to an event loop.
        Answer a{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), QString::fromUtf8(reply->readAll())};
        reply->deleteLater();
        return a;
    }

    // Opens its own store on the same file the server writes, so it counts what the server
    // actually committed; -1 means the file could not be opened.
    qint64 storedRows()
    {
        site::ScoreStore store;
        if (!store.open(dir_.filePath(QStringLiteral("results.sqlite")))) return -1;
        return store.count();
    }

    // Raw-socket helpers in site_client need the bare port, so it is parsed back out of base_.
    quint16 port() const { return static_cast<quint16>(QUrl(base_).port()); }

    // Only name and seconds vary; every other field is fixed and percent-encoded as UTF-8, while
    // seconds is inserted unencoded so that non-numeric text such as "3x" reaches the server
    // unchanged.
    static QString uploadQuery(const QString& name, const QString& seconds = QStringLiteral("37"))
    {
        auto v = [](const QString& s) { return QString::fromLatin1(QUrl::toPercentEncoding(s)); };
        return QStringLiteral("/bao/tavrn.asp?difsort=") + v(QStringLiteral("加法/10以内加法【10题】")) + QStringLiteral("&fenshutime=") + seconds
             + QStringLiteral("&name=") + v(name) + QStringLiteral("&location=") + v(QStringLiteral("北京")) + QStringLiteral("&age=")
             + v(QStringLiteral("三年级")) + QStringLiteral("&xingbie=") + v(QStringLiteral("【女】")) + QStringLiteral("&date=")
             + v(QStringLiteral("2026/12/12")) + QStringLiteral("&code=") + v(QStringLiteral("A1B2C3"));
    }

private slots:
    // Port 0 lets the operating system pick a free port; the server is expected to print that
    // choice on its first line, which the regular expression requires to be a non-zero port on
    // 127.0.0.1.
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        server_.setProgram(QStringLiteral(TAVORIN_SERVER));
        server_.setArguments({QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--db"),
                              dir_.filePath(QStringLiteral("results.sqlite")), QStringLiteral("--pages"),
                              QStringLiteral(TAVORIN_PROGRAM_DIR "/site")});
        server_.start();
        QVERIFY(server_.waitForStarted());
        // Waits up to 10 s for the first output line; without it base_ stays empty and every later
        // request would fail.
        QVERIFY(server_.waitForReadyRead(10000));
        const QString line = QString::fromUtf8(server_.readLine()).trimmed();
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^listening on (http://127\\.0\\.0\\.1:[1-9][0-9]*)$")).match(line);
        QVERIFY2(m.hasMatch(), qPrintable(line));
        base_ = m.captured(1);
    }

    void cleanupTestCase()
    {
        // Kill rather than a polite stop, so a hung server cannot stall the end of the run.
        server_.kill();
        server_.waitForFinished();
    }

    void queryValuesDecode_data()
    {
        QTest::addColumn<QByteArray>("encoded");
        QTest::addColumn<QString>("text");
        QTest::newRow("utf-8") << QByteArray("%E5%B0%8F%E6%98%8E") << QStringLiteral("小明");
        QTest::newRow("gbk fallback") << QByteArray("%D0%A1%C3%F7") << QStringLiteral("小明");
        // A plus sign in a query means a blank, while an encoded %2B stays a literal plus.
        QTest::newRow("plus is a blank") << QByteArray("a+b%2Bc") << QStringLiteral("a b+c");
        QTest::newRow("ampersand and hash") << QByteArray("%26%23") << QStringLiteral("&#");
    }
    void queryValuesDecode()
    {
        QFETCH(QByteArray, encoded);
        QFETCH(QString, text);
        QCOMPARE(site::DecodeQueryValue(encoded), text);
    }

    // One upload shows once, escaped, on the child's page, the ranking and the start page.
    void uploadIsStoredAndShownEscaped()
    {
        // The name mixes markup, a blank, an ampersand and '#', so HTML escaping and query
        // decoding of all of these are exercised by one upload.
        const QString name = QStringLiteral("<b>小 明</b> & #1");
        const qint64 before = storedRows();
        const Answer stored = get(uploadQuery(name));
        QCOMPARE(stored.status, 200);
        QVERIFY(stored.body.contains(QStringLiteral("成绩已经保存")));
        QCOMPARE(storedRows(), before + 1);
        const QString shown = name.toHtmlEscaped();
        // The name is percent-encoded so its '&' and '#' cannot split or cut the query string.
        const QString board = get(QStringLiteral("/tavrnn.asp?name=") + QString::fromLatin1(QUrl::toPercentEncoding(name))
                                  + QStringLiteral("&location=%E5%8C%97%E4%BA%AC")).body;
        const QString ranking = get(QStringLiteral("/tavrnall.asp")).body;
        // Neither page may contain the raw tag; the kind must show, proving the row is actually
        // listed.
        for (const QString& page : {board, ranking}) {
            QVERIFY(!page.contains(QStringLiteral("<b>小")));
            QVERIFY(page.contains(QStringLiteral("加法/10以内加法【10题】")));
        }
        // An exact count of 1 fails both on a missing row and on the same upload being shown
        // twice.
        QCOMPARE(board.count(QStringLiteral("<h2>") + shown), 1);
        QCOMPARE(ranking.count(QStringLiteral(">") + shown + QStringLiteral("</a>")), 1);
        QVERIFY(get(QStringLiteral("/daili/49.htm")).body.contains(shown));
        // Filtered by another province, the child is not there.
        QVERIFY(!get(QStringLiteral("/tavrnall.asp?location=%E4%B8%8A%E6%B5%B7")).body.contains(shown));
    }

    // A HEAD of an upload (a link checker, a proxy) stores nothing.
    void headOfAnUploadStoresNothing()
    {
        const qint64 before = storedRows();
        // Sent over a raw socket because the method must be HEAD; a 405 with an Allow header is
        // expected.
        const site_client::Answer a = site_client::Send(port(), "HEAD " + uploadQuery(QStringLiteral("探头")).toLatin1() + " HTTP/1.1\r\nHost: x\r\n\r\n");
        QCOMPARE(a.status, 405);
        // The Allow header may sit inside the head or be its last line without a trailing CRLF, so
        // both positions are accepted.
        QVERIFY(a.head.contains("Allow: GET\r\n") || a.head.endsWith("Allow: GET"));
        QCOMPARE(storedRows(), before);
    }

    // A child who picks neither 男 nor 女 sends no "xingbie".
    void uploadWithoutSexIsStored()
    {
        const qint64 before = storedRows();
        const QString query = uploadQuery(QStringLiteral("小兰")).replace(QStringLiteral("&xingbie=%E3%80%90%E5%A5%B3%E3%80%91"), QString());
        QVERIFY(!query.contains(QStringLiteral("xingbie")));
        QCOMPARE(get(query).status, 200);
        QCOMPARE(storedRows(), before + 1);
    }

    void badUploadStoresNothing_data()
    {
        QTest::addColumn<QString>("query");
        // Each row starts from one valid upload and breaks exactly one thing, so any refusal is
        // caused by that change alone.
        const QString good = uploadQuery(QStringLiteral("小红"));
        QTest::newRow("no name") << QString(good).replace(QStringLiteral("&name=%E5%B0%8F%E7%BA%A2"), QString());
        QTest::newRow("blank name") << QString(good).replace(QStringLiteral("name=%E5%B0%8F%E7%BA%A2"), QStringLiteral("name=%20%20"));
        // Thirty-three ASCII characters, one more than the name limit.
        QTest::newRow("name of 33") << uploadQuery(QString(33, QLatin1Char('x')));
        QTest::newRow("time not a number") << uploadQuery(QStringLiteral("小红"), QStringLiteral("3x"));
        QTest::newRow("no code") << QString(good).replace(QStringLiteral("&code=A1B2C3"), QString());
        QTest::newRow("control character") << uploadQuery(QStringLiteral("a\nb"));
        QTest::newRow("odd sex") << QString(good).replace(QStringLiteral("xingbie="), QStringLiteral("xingbie=x"));
        // More than two thousand extra bytes of padding, to exceed the accepted request size.
        QTest::newRow("oversize") << good + QStringLiteral("&pad=") + QString(2100, QLatin1Char('p'));
        // Only what the program can send: a kind of its catalogue, in a time a hand can type.
        QTest::newRow("0 seconds") << uploadQuery(QStringLiteral("小红"), QStringLiteral("0"));
        const QString kind = QStringLiteral("%E5%8A%A0%E6%B3%95%2F10%E4%BB%A5%E5%86%85%E5%8A%A0%E6%B3%95%E3%80%9010%E9%A2%98%E3%80%91");
        QVERIFY(good.contains(kind));
        auto withKind = [&](const QString& k) { return QString(good).replace(kind, QString::fromLatin1(QUrl::toPercentEncoding(k))); };
        QTest::newRow("made-up kind") << withKind(QStringLiteral("加法/快速加法【10题】"));
        QTest::newRow("kind without count") << withKind(QStringLiteral("加法/10以内加法"));
        QTest::newRow("count of 0") << withKind(QStringLiteral("加法/10以内加法【0题】"));
        QTest::newRow("count of 999") << withKind(QStringLiteral("加法/10以内加法【999题】"));
        QTest::newRow("count no page of it has") << withKind(QStringLiteral("加法/10以内加法【11题】"));
        QTest::newRow("node under another parent") << withKind(QStringLiteral("减法/10以内加法【10题】"));
        QTest::newRow("province not offered") << QString(good).replace(QStringLiteral("location=%E5%8C%97%E4%BA%AC"), QStringLiteral("location=Mars"));
        QTest::newRow("grade not offered") << QString(good).replace(QStringLiteral("age=%E4%B8%89%E5%B9%B4%E7%BA%A7"), QStringLiteral("age=99"));
    }
    void badUploadStoresNothing()
    {
        QFETCH(QString, query);
        const qint64 before = storedRows();
        const Answer a = get(query);
        // Any 4xx status is accepted, since the rows fail for different reasons; the status is
        // printed when it is not one.
        QVERIFY2(a.status >= 400 && a.status < 500, qPrintable(QString::number(a.status)));
        QVERIFY(a.body.contains(QStringLiteral("出错了")));
        QCOMPARE(storedRows(), before);
    }

    void unknownPathsAreNotFound_data()
    {
        QTest::addColumn<QString>("path");
        // Includes the root, traversal attempts both raw and encoded, and page IDs that the server
        // must not map to any file.
        for (const char* p : {"/", "/etc/passwd", "/daili/../tvnlogin.ini", "/site/jht/1.htm", "/tavrn/jht/jht.asp",
                              "/tavrn/jht/jht.asp?ID=0", "/tavrn/jht/jht.asp?ID=35", "/tavrn/yyts/yyt6.asp?ID=47",
                              "/tavrn/jht/jht.asp?ID=..%2F..%2Ftvnlogin.ini", "/tavrn/yyts/yyt4.asp?ID=-1"})
            QTest::newRow(p) << QString::fromLatin1(p);
    }
    void unknownPathsAreNotFound()
    {
        QFETCH(QString, path);
        QCOMPARE(get(path).status, 404);
    }

    // The date shown is the server's, whatever the client says.
    void dateIsTheServers()
    {
        // Replaces the client-sent date with an older one; the board must show the server's
        // current date instead.
        const QString query = uploadQuery(QStringLiteral("小时")).replace(QStringLiteral("date=2026%2F12%2F12"), QStringLiteral("date=1999%2F1%2F1"));
        QCOMPARE(get(query).status, 200);
        const QString board = get(QStringLiteral("/tavrnn.asp?name=%E5%B0%8F%E6%97%B6")).body;
        QVERIFY(!board.contains(QStringLiteral("1999")));
        // The server writes month and day without leading zeros, which is the format compared
        // here.
        QVERIFY(board.contains(QDate::currentDate().toString(QStringLiteral("yyyy/M/d"))));
    }

    // Query bytes as sent, percent-encoded or not: UTF-8, else GBK.
    void queryBytesAreDecodedAsSent_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("shown");
        // Bytes sent exactly as given, without percent-encoding, which QNetworkAccessManager would
        // add, hence the raw socket below.
        QTest::newRow("raw gbk") << QByteArray("\xb0\xa2\xc0\xf6") << QStringLiteral("阿丽");
        QTest::newRow("raw utf-8") << QByteArray("\xe9\x98\xbf\xe5\xbc\xba") << QStringLiteral("阿强");
        QTest::newRow("percent gbk") << QByteArray("%B0%A2%C3%F7") << QStringLiteral("阿明");
    }
    void queryBytesAreDecodedAsSent()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, shown);
        // Builds an upload target with a placeholder name, then swaps in the raw bytes of each
        // row.
        QByteArray target = site_client::UploadTarget(QStringLiteral("NAME"));
        target.replace("name=NAME", "name=" + name);
        // A loopback address of its own keeps this upload out of any other case's rate bucket.
        const site_client::Answer a = site_client::Send(port(), site_client::Get(target), QHostAddress(QStringLiteral("127.0.0.50")));
        QCOMPARE(a.status, 200);
        QVERIFY(QString::fromUtf8(a.body).contains(shown + QStringLiteral("，你的成绩")));
        QVERIFY(get(QStringLiteral("/tavrnn.asp?name=") + QString::fromLatin1(QUrl::toPercentEncoding(shown))).body.contains(QStringLiteral("<h2>") + shown));
    }

    // One address sending as fast as it can stores what its bucket holds, no more.
    void floodFromOneAddressIsCut()
    {
        const qint64 before = storedRows();
        QTcpSocket s;
        // One connection from one address, reused for every request; each answer is read before
        // the next request is written.
        QVERIFY(site_client::Connect(s, port(), QHostAddress(QStringLiteral("127.0.0.99"))));
        int stored = 0, refused = 0;
        const int sent = site::kUploadsPerMinute + 10;
        QElapsedTimer took;
        took.start();
        for (int i = 0; i < sent; ++i) {
            s.write(site_client::Get(site_client::UploadTarget(QStringLiteral("快手%1").arg(i))));
            const site_client::Answer a = site_client::Read(s);
            if (a.status == 200) ++stored;
            else if (a.status == 429 && QString::fromUtf8(a.body).contains(QStringLiteral("成绩没有保存：上传得太快了"))) ++refused;
        }
        // Every answer must be either stored (200) or refused with the rate reason (429); nothing
        // else is allowed.
        QCOMPARE(stored + refused, sent);
        // A minute's worth at once, and what the bucket refilled in the time the test took.
        const qint64 refilled = 1 + took.elapsed() * site::kUploadsPerMinute / 60000;
        QVERIFY2(stored >= site::kUploadsPerMinute && stored <= site::kUploadsPerMinute + refilled, qPrintable(QString::number(stored)));
        QCOMPARE(storedRows(), before + stored);
        // Another machine is not held back by it.
        QCOMPARE(site_client::Send(port(), site_client::Get(site_client::UploadTarget(QStringLiteral("慢手"))), QHostAddress(QStringLiteral("127.0.0.98"))).status, 200);
    }

    // More kinds than a page holds: the ranking goes on on a next page, each kind once.
    void longRankingIsPaged()
    {
        QStringList kinds;
        // Eight subtraction kinds, each uploaded with 10, 20 and 50 problems: 24 uploads in all.
        for (const char* n : {"1000", "100", "10", "20", "5000", "500", "50"}) kinds << QStringLiteral("减法/%1以内减法").arg(QLatin1String(n));
        kinds << QStringLiteral("减法/一位数减一位数");
        const QByteArray seconds = "200";
        int sent = 0;
        for (const int count : {10, 20, 50}) {
            for (const QString& kind : kinds) {
                // The sender changes every 15 uploads (0–14 from .1, 15–23 from .2), so no single
                // address exceeds its bucket.
                const QHostAddress from(QStringLiteral("127.0.1.%1").arg(1 + sent / 15));
                const QString full = kind + QStringLiteral("【%1题】").arg(count);
                QCOMPARE(site_client::Send(port(), site_client::Get(site_client::UploadTarget(QStringLiteral("页"), seconds, full)), from).status, 200);
                ++sent;
            }
        }
        // A ranking made less than a quarter second ago (by an earlier case) is served as it is.
        QTest::qWait(300);
        const QString first = get(QStringLiteral("/tavrnall.asp")).body;
        // A full first page shows 20 kind headings and links forward but not back.
        QCOMPARE(first.count(QStringLiteral("<h3>")), 20);
        QVERIFY(first.contains(QStringLiteral("page=2\">下一页")));
        QVERIFY(!first.contains(QStringLiteral("上一页")));
        int seen = 0;
        QStringList headings;
        // Follows pages until one has no next-page link, with a limit of 9 pages so a broken link
        // cannot loop forever.
        for (int page = 1; page < 10; ++page) {
            const QString body = get(QStringLiteral("/tavrnall.asp?page=%1").arg(page)).body;
            const auto matches = QRegularExpression(QStringLiteral("<h3>([^<]*)</h3>")).globalMatch(body);
            for (auto it = matches; it.hasNext();) headings << it.next().captured(1);
            ++seen;
            if (!body.contains(QStringLiteral("下一页"))) break;
        }
        // removeDuplicates returns how many it dropped; 0 means no heading appears on two pages.
        QCOMPARE(headings.removeDuplicates(), 0);
        for (const QString& kind : kinds) QVERIFY(headings.contains(kind + QStringLiteral("【50题】")));
        QVERIFY(seen >= 2);
    }

    // Many programs hand in at once, each from its own machine: every upload is stored and answered.
    void concurrentUploadsLoseNothing()
    {
        const int clients = 50, each = 20;
        const qint64 before = storedRows();
        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        for (int c = 0; c < clients; ++c) {
            sockets.push_back(std::make_unique<QTcpSocket>());
            QVERIFY(site_client::Connect(*sockets.back(), port(), QHostAddress(QStringLiteral("127.0.2.%1").arg(c + 1))));
        }
        int answered = 0;
        // Each round, every client has one upload in flight at once.
        for (int i = 0; i < each; ++i) {
            // All 50 requests are written before any answer is read, so the server has them in
            // flight together.
            for (int c = 0; c < clients; ++c)
                sockets[static_cast<size_t>(c)]->write(site_client::Get(site_client::UploadTarget(QStringLiteral("学生%1-%2").arg(c).arg(i))));
            // The comparison adds 1 for each 200 and 0 otherwise.
            for (int c = 0; c < clients; ++c) answered += site_client::Read(*sockets[static_cast<size_t>(c)]).status == 200;
        }
        QCOMPARE(answered, clients * each);
        QCOMPARE(storedRows(), before + clients * each);
    }
};

// The test runs without a GUI application, but QEventLoop and QNetworkAccessManager still need the
// Qt core event loop this main provides.
QTEST_GUILESS_MAIN(SiteTest)
#include "site_test.moc"
