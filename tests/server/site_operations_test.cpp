// Running the server: the addresses a teacher types, a taken port said at once, a stop that
// answers what is in flight, headers that trickle in, and work for clients that have gone.
#include "site/http_front.h"
#include "site/score_store.h"
#include "site/site.h"
#include "site_client.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <vector>

using namespace site_client;

class SiteOperationsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // The first line the server prints, and the process (still running when it listens).
    QString startLine(QProcess& p, const QStringList& args)
    {
        p.setProgram(QStringLiteral(TAVORIN_SERVER));
        p.setArguments(args);
        p.start();
        if (!p.waitForStarted()) return QString();
        QByteArray out;
        while (!out.contains('\n') && p.waitForReadyRead(10000)) out += p.readAllStandardOutput();
        return QString::fromUtf8(out).trimmed();
    }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void listenAddresses_data()
    {
        QTest::addColumn<QString>("listen");
        QTest::addColumn<QString>("shown"); // a pattern; empty: refused
        QTest::newRow("localhost") << "localhost:0" << "^listening on http://127\\.0\\.0\\.1:[1-9]\\d*$";
        QTest::newRow("every address") << "[::]:0" << "^listening on http://\\[::\\]:[1-9]\\d*$";
        QTest::newRow("IPv6 loopback") << "[::1]:0" << "^listening on http://\\[::1\\]:[1-9]\\d*$";
        QTest::newRow("bare IPv6") << "::1:0" << "";
        QTest::newRow("no port") << "127.0.0.1:" << "";
    }
    void listenAddresses()
    {
        QFETCH(QString, listen);
        QFETCH(QString, shown);
        QProcess p;
        const QString line = startLine(p, {QStringLiteral("--listen"), listen, QStringLiteral("--db"), dir_.filePath(QStringLiteral("a.sqlite"))});
        if (shown.isEmpty()) {
            QVERIFY(p.state() == QProcess::NotRunning || p.waitForFinished(10000));
            QCOMPARE(p.exitCode(), 2);
            QVERIFY(QString::fromUtf8(p.readAllStandardError()).contains(QStringLiteral("--listen wants HOST:PORT")));
            return;
        }
        QVERIFY2(QRegularExpression(shown).match(line).hasMatch(), qPrintable(line));
        p.kill();
        p.waitForFinished();
    }

    // A taken port is said at once with its reason, before the results file is touched.
    void takenPortIsSaidAtOnce()
    {
        Server first;
        QVERIFY2(first.start(dir_.filePath(QStringLiteral("b.sqlite"))), qPrintable(first.error));
        QProcess p;
        const QString other = dir_.filePath(QStringLiteral("never.sqlite"));
        startLine(p, {QStringLiteral("--listen"), QStringLiteral("127.0.0.1:%1").arg(first.port), QStringLiteral("--db"), other});
        QVERIFY(p.state() == QProcess::NotRunning || p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 1);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(err.contains(QStringLiteral("cannot listen on 127.0.0.1:%1: Address already in use").arg(first.port)), qPrintable(err));
        QVERIFY(!QFile::exists(other));
    }

    // SIGTERM while uploads are in flight: each is answered, and what was answered stored is stored.
    void stopAnswersWhatIsInFlight()
    {
        const QString file = dir_.filePath(QStringLiteral("stop.sqlite"));
        Server server;
        QVERIFY2(server.start(file), qPrintable(server.error));
        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        for (int i = 0; i < 40; ++i) {
            sockets.push_back(std::make_unique<QTcpSocket>());
            QVERIFY(Connect(*sockets.back(), server.port, QHostAddress(QStringLiteral("127.0.5.%1").arg(i + 1))));
            sockets.back()->write(Get(UploadTarget(QStringLiteral("停%1").arg(i))));
            sockets.back()->flush();
        }
        ::kill(static_cast<pid_t>(server.process.processId()), SIGTERM);
        int stored = 0;
        for (auto& s : sockets) {
            const Answer a = Read(*s);
            QVERIFY2(a.status == 200 || a.status == 503, qPrintable(QString::number(a.status)));
            stored += a.status == 200;
        }
        QVERIFY(server.process.waitForFinished(10000));
        QCOMPARE(server.process.exitStatus(), QProcess::NormalExit);
        site::ScoreStore store;
        QVERIFY(store.open(file));
        QCOMPARE(store.count(), stored);
    }

    // A pipe among the question pages is no page: it is answered at once, the next page is
    // served, and SIGTERM stops the server.
    void pipeAmongPagesBlocksNothing()
    {
        const QString pages = dir_.filePath(QStringLiteral("pages-with-pipe"));
        QVERIFY(QDir().mkpath(pages + QStringLiteral("/jht")));
        QVERIFY(::mkfifo(QFile::encodeName(pages + QStringLiteral("/jht/1.htm")).constData(), 0644) == 0);
        QFile page(pages + QStringLiteral("/jht/2.htm"));
        QVERIFY(page.open(QIODevice::WriteOnly) && page.write("<html>2</html>") > 0);
        page.close();
        Server server;
        QVERIFY2(server.start(dir_.filePath(QStringLiteral("pipe.sqlite")), {QStringLiteral("--pages"), pages}), qPrintable(server.error));
        QCOMPARE(Send(server.port, Get("/tavrn/jht/jht.asp?ID=1")).status, 404);
        const Answer next = Send(server.port, Get("/tavrn/jht/jht.asp?ID=2"));
        QCOMPARE(next.status, 200);
        QCOMPARE(next.body, QByteArray("<html>2</html>"));
        ::kill(static_cast<pid_t>(server.process.processId()), SIGTERM);
        QVERIFY(server.process.waitForFinished(15000));
    }

    // An upload sent while the server stops is refused with the reason, not a bare status.
    void uploadDuringStopIsToldWhy()
    {
        site::ScoreStore store;
        QVERIFY(store.open(dir_.filePath(QStringLiteral("stopping.sqlite"))));
        site::Site site(QStringLiteral(TAVORIN_PROGRAM_DIR "/site"), store);
        site::HttpFront front(site);
        const quint16 port = front.listen(QHostAddress::LocalHost, 0);
        QVERIFY(port != 0);
        QTcpSocket s;
        QVERIFY(Connect(s, port));
        QTest::qWait(100);
        // A connection just opened is waited for a moment: its request comes in during the stop.
        std::thread stopping([&front] { front.stop(); });
        QTest::qWait(200);
        s.write(Get(UploadTarget(QStringLiteral("关门"))));
        const Answer a = Read(s);
        stopping.join();
        QCOMPARE(a.status, 503);
        QVERIFY2(a.body.contains(QStringLiteral("<p id=\"reason\">成绩没有保存：服务器正在关闭，请过一会儿再试。</p>").toUtf8()), a.body.constData());
        QCOMPARE(store.count(), 0);
    }

    // Headers fed a byte at a time stay no longer than the deadline for the whole request;
    // the cut is in the log.
    void tricklingHeadersAreCut()
    {
        site::ScoreStore store;
        QVERIFY(store.open(dir_.filePath(QStringLiteral("trickle.sqlite"))));
        site::Site site(QStringLiteral(TAVORIN_PROGRAM_DIR "/site"), store);
        site::FrontLimits limits;
        limits.headerSeconds = 1;
        limits.idleSeconds = 30;
        QFile logFile(dir_.filePath(QStringLiteral("trickle.log")));
        QVERIFY(logFile.open(QIODevice::WriteOnly));
        std::FILE* log = fdopen(dup(logFile.handle()), "a");
        quint16 port = 0;
        {
            site::HttpFront front(site, limits, log);
            port = front.listen(QHostAddress::LocalHost, 0);
            QVERIFY(port != 0);
            QTcpSocket s;
            QVERIFY(Connect(s, port));
            s.write("GET /daili/49.htm HTTP/1.1\r\n");
            QElapsedTimer clock;
            clock.start();
            while (s.state() == QAbstractSocket::ConnectedState && clock.elapsed() < 5000) {
                s.write("X");
                s.flush();
                s.waitForDisconnected(200);
            }
            QVERIFY2(clock.elapsed() < 2500, qPrintable(QString::number(clock.elapsed())));
            // A whole request is still served.
            QCOMPARE(Send(port, Get("/daili/49.htm")).status, 200);
        }
        std::fclose(log);
        QFile read(dir_.filePath(QStringLiteral("trickle.log")));
        QVERIFY(read.open(QIODevice::ReadOnly));
        QVERIFY(read.readAll().contains("127.0.0.1 - closed: no whole request within 1 s"));
    }

    // A school's break: hundreds of machines hand in at the same moment, and every upload
    // is stored, none refused as busy.
    void aBreakOfUploadsIsAllStored()
    {
        const QString file = dir_.filePath(QStringLiteral("break.sqlite"));
        Server server;
        QVERIFY2(server.start(file), qPrintable(server.error));
        constexpr int kMachines = 600;
        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        for (int i = 0; i < kMachines; ++i) {
            sockets.push_back(std::make_unique<QTcpSocket>());
            QVERIFY(Connect(*sockets.back(), server.port, QHostAddress(QStringLiteral("127.1.%1.%2").arg(i / 250).arg(1 + i % 250))));
        }
        for (int i = 0; i < kMachines; ++i) sockets[i]->write(Get(UploadTarget(QStringLiteral("课间%1").arg(i))));
        for (auto& s : sockets) s->flush();
        int stored = 0;
        for (auto& s : sockets) stored += Read(*s, false, 20000).status == 200;
        QCOMPARE(stored, kMachines);
        site::ScoreStore store;
        QVERIFY(store.open(file));
        QCOMPARE(store.count(), kMachines);
    }

    // Past the connection cap a new client is refused at once with 503, not left waiting.
    void connectionCapRefusesAtOnce()
    {
        site::ScoreStore store;
        QVERIFY(store.open(dir_.filePath(QStringLiteral("cap.sqlite"))));
        site::Site site(QStringLiteral(TAVORIN_PROGRAM_DIR "/site"), store);
        site::FrontLimits limits;
        limits.connections = 40;
        limits.ioThreads = 1;
        site::HttpFront front(site, limits);
        const quint16 port = front.listen(QHostAddress::LocalHost, 0);
        QVERIFY(port != 0);
        std::vector<std::unique_ptr<QTcpSocket>> held;
        for (int i = 0; i < 40; ++i) {
            held.push_back(std::make_unique<QTcpSocket>());
            QVERIFY(Connect(*held.back(), port, QHostAddress(QStringLiteral("127.0.3.%1").arg(1 + i))));
        }
        QTest::qWait(200);
        QElapsedTimer clock;
        clock.start();
        const Answer refused = Send(port, Get("/daili/49.htm"), QHostAddress(QStringLiteral("127.0.3.200")));
        QCOMPARE(refused.status, 503);
        QVERIFY(refused.closed);
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        held.clear();
        QTest::qWait(300);
        QCOMPARE(Send(port, Get("/daili/49.htm"), QHostAddress(QStringLiteral("127.0.3.202"))).status, 200);
    }

    // Rankings asked for and dropped at once: the work of most of them is never done.
    void droppedRequestsCostNothing()
    {
        site::ScoreStore store;
        QVERIFY(store.open(dir_.filePath(QStringLiteral("dropped.sqlite"))));
        site::Site site(QStringLiteral(TAVORIN_PROGRAM_DIR "/site"), store);
        site::FrontLimits limits;
        limits.rankingWorkers = 1;
        QFile logFile(dir_.filePath(QStringLiteral("dropped.log")));
        QVERIFY(logFile.open(QIODevice::WriteOnly));
        std::FILE* log = fdopen(dup(logFile.handle()), "a");
        {
            site::HttpFront front(site, limits, log);
            const quint16 port = front.listen(QHostAddress::LocalHost, 0);
            QVERIFY(port != 0);
            for (int i = 0; i < 200; ++i) {
                QTcpSocket s;
                QVERIFY(Connect(s, port, QHostAddress(QStringLiteral("127.0.4.%1").arg(1 + i % 100))));
                s.write(Get("/tavrnall.asp?page=" + QByteArray::number(i + 1)));
                s.waitForBytesWritten(1000);
                s.close();
            }
            QTest::qWait(500);
        }
        std::fclose(log);
        QFile read(dir_.filePath(QStringLiteral("dropped.log")));
        QVERIFY(read.open(QIODevice::ReadOnly));
        const QByteArray text = read.readAll();
        QVERIFY2(text.count(" gone ") > 0, text.left(2000).constData());
    }
};

QTEST_GUILESS_MAIN(SiteOperationsTest)
#include "site_operations_test.moc"
