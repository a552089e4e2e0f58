// The server's front under hostile or odd requests: every one is bounded, answered or
// closed, and a normal client is served meanwhile.
#include "site_client.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

using namespace site_client;

class SiteFrontTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    Server server_;

    // The start page for a child on a machine of its own.
    void normalClientIsServed()
    {
        const Answer a = Send(server_.port, Get("/daili/49.htm"), QHostAddress(QStringLiteral("127.0.9.1")));
        QCOMPARE(a.status, 200);
        QVERIFY(QString::fromUtf8(a.body).contains(QStringLiteral("欢迎来做数学练习")));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QVERIFY2(server_.start(dir_.filePath(QStringLiteral("results.sqlite")),
                               {QStringLiteral("--idle-seconds"), QStringLiteral("1"), QStringLiteral("--log"), dir_.filePath(QStringLiteral("requests.log"))}),
                 qPrintable(server_.error));
    }

    // Too big for a request: refused without reading it all, and the server goes on.
    void oversizeRequestsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("status");
        const QByteArray big(4 << 20, 'a');
        QTest::newRow("4 MB header") << "GET /daili/49.htm HTTP/1.1\r\nHost: x\r\nX-Pad: " + big + "\r\n\r\n" << 431;
        QTest::newRow("20,000 headers") << "GET /daili/49.htm HTTP/1.1\r\nHost: x\r\n" + QByteArray("X: y\r\n").repeated(20000) + "\r\n" << 431;
        QTest::newRow("4 MB URL") << "GET /daili/49.htm?" + big + " HTTP/1.1\r\nHost: x\r\n\r\n" << 414;
        QTest::newRow("query over 2 KB") << Get("/tavrnall.asp?location=" + QByteArray(2100, 'x')) << 414;
        QTest::newRow("body on a GET") << QByteArray("GET /daili/49.htm HTTP/1.1\r\nHost: x\r\nContent-Length: 5000000\r\n\r\nabc") << 413;
        QTest::newRow("POST") << QByteArray("POST /bao/tavrn.asp HTTP/1.1\r\nHost: x\r\nContent-Length: 5000000\r\n\r\nabc") << 405;
    }
    void oversizeRequestsAreRefused()
    {
        QFETCH(QByteArray, request);
        QFETCH(int, status);
        QCOMPARE(Send(server_.port, request).status, status);
        normalClientIsServed();
    }

    // Malformed request lines get 400 (or 505 for an unknown version); a line the library
    // cannot split at all is closed without an answer.
    void malformedRequestLines_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("status");
        QTest::newRow("control bytes as method") << QByteArray("G\x01T /daili/49.htm HTTP/1.1\r\nHost: x\r\n\r\n") << 400;
        QTest::newRow("bad version") << QByteArray("GET /daili/49.htm FOO\r\nHost: x\r\n\r\n") << 400;
        QTest::newRow("no version") << QByteArray("GET /daili/49.htm\r\n\r\n") << 400;
        QTest::newRow("HTTP/1.1 without host") << QByteArray("GET /daili/49.htm HTTP/1.1\r\n\r\n") << 400;
        QTest::newRow("HTTP/9.9") << QByteArray("GET /daili/49.htm HTTP/9.9\r\nHost: x\r\n\r\n") << 505;
        QTest::newRow("one word") << QByteArray("GARBAGE\r\n\r\n") << 0;
        QTest::newRow("binary") << QByteArray("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03\r\n\r\n", 15) << 0;
    }
    void malformedRequestLines()
    {
        QFETCH(QByteArray, request);
        QFETCH(int, status);
        const Answer a = Send(server_.port, request);
        QCOMPARE(a.status, status);
        QVERIFY(a.closed);
        normalClientIsServed();
    }

    // HEAD: the GET's head without its body, and the connection stays usable after it.
    void headHasNoBody()
    {
        const Answer got = Send(server_.port, Get("/daili/49.htm"));
        QTcpSocket s;
        QVERIFY(Connect(s, server_.port));
        s.write("HEAD /daili/49.htm HTTP/1.1\r\nHost: x\r\n\r\n" + Get("/tavrnall.asp"));
        const Answer head = Read(s, true);
        QCOMPARE(head.status, 200);
        QVERIFY(head.head.contains("Content-Length: " + QByteArray::number(got.body.size())));
        const Answer next = Read(s);
        QCOMPARE(next.status, 200);
        QVERIFY(next.body.startsWith("<!DOCTYPE html>"));
        QVERIFY(!next.closed);
    }

    void connectionCloseIsHonoured()
    {
        QTcpSocket s;
        QVERIFY(Connect(s, server_.port));
        s.write(Get("/daili/49.htm", "Connection: close\r\n"));
        const Answer a = Read(s);
        QCOMPARE(a.status, 200);
        QVERIFY(a.head.contains("Connection: close"));
        QVERIFY(a.closed);
    }

    // 300 connections that send nothing, ten from each of 30 machines, and 300 from one
    // more: a child is still served at once, and silent connections are closed.
    void idleConnectionsHoldNobody()
    {
        std::vector<std::unique_ptr<QTcpSocket>> idle;
        for (int i = 0; i < 300; ++i) {
            idle.push_back(std::make_unique<QTcpSocket>());
            QVERIFY(Connect(*idle.back(), server_.port, QHostAddress(QStringLiteral("127.0.8.%1").arg(1 + i / 10))));
        }
        for (int i = 0; i < 300; ++i) {
            idle.push_back(std::make_unique<QTcpSocket>());
            Connect(*idle.back(), server_.port, QHostAddress(QStringLiteral("127.0.7.1")));
        }
        QElapsedTimer clock;
        clock.start();
        normalClientIsServed();
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        // One machine holds no more than its share (a class behind a router): the last of its 300 are closed at once.
        QVERIFY(idle.back()->waitForDisconnected(300));
        // The idle time is 1 second here.
        QTest::qWait(2500);
        int open = 0;
        for (const auto& s : idle) open += s->state() == QAbstractSocket::ConnectedState && !s->waitForDisconnected(1);
        QCOMPARE(open, 0);
    }

    // One line a request: time, address, method, path (printable, without the query), status, milliseconds.
    void requestsAreLogged()
    {
        QCOMPARE(Send(server_.port, Get("/tavrnall.asp?location=x"), QHostAddress(QStringLiteral("127.0.6.1"))).status, 200);
        QCOMPARE(Send(server_.port, Get("/no\x1b[2Jpage"), QHostAddress(QStringLiteral("127.0.6.1"))).status, 404);
        QTest::qWait(200);
        QFile log(dir_.filePath(QStringLiteral("requests.log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        const QString stamp = QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d ");
        QVERIFY(QRegularExpression(stamp + QStringLiteral("127\\.0\\.6\\.1 GET /tavrnall\\.asp 200 \\d+$"), QRegularExpression::MultilineOption).match(text).hasMatch());
        QVERIFY(QRegularExpression(stamp + QStringLiteral("127\\.0\\.6\\.1 GET /no%1B%5B2Jpage 404 \\d+$"), QRegularExpression::MultilineOption).match(text).hasMatch());
        QVERIFY(!text.contains(QLatin1Char('\x1b')));
    }
};

QTEST_GUILESS_MAIN(SiteFrontTest)
#include "site_front_test.moc"
