/*
 * Checks that HeadlessLoader keeps to its time and byte limits, both for web pages and for files
 * in the program folder. Each webPages row starts a OneWayServer that answers every request in one
 * fixed way, fetches its url(), times the call, and expects either the decoded body or the
 * unreachable page for that url. localFiles writes one file of exactly the byte cap and one a byte
 * larger, then fetches it by its bare name from a ProgramFolder rooted in the temporary directory.
 */
#include "base/program_folder.h"
#include "platform/headless_loader.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {
// The limits every loader here gets. The size-cap rows build bodies of exactly maxBytes and
// maxBytes + 1 bytes, and webPages allows timeoutMs plus one second of slack.
constexpr LoadLimits kLimits{1000, 64 * 1024};

// Page sends body_ whole with its Content-Length. Trickle promises 100000 bytes but sends only one
// byte every 100 ms. Endless sends no length and keeps refilling the socket, so only a byte cap
// can stop it.
enum class Serve { Page, Trickle, Endless };

// A web server on the loopback address that answers every request one way.
class OneWayServer : public QObject {
public:
    OneWayServer(Serve how, QByteArray body) : how_(how), body_(std::move(body))
    {
        // No port is given, so the system picks a free one; url() reads it back with serverPort().
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                // Each socket is parented to the server object, so the four-second timer can reach
                // it with findChildren and it is freed along with the server.
                s->setParent(this);
                connect(s, &QTcpSocket::readyRead, this, [this, s] {
                    // Answers once the blank line that ends the request headers shows up in a
                    // read. The answered property stops later reads on the same socket from
                    // sending a second response.
                    if (s->readAll().contains("\r\n\r\n") && !s->property("answered").toBool()) answer(s);
                });
            }
        });
        // Ends every connection in the end, so that a loader without limits still returns.
        QTimer::singleShot(4000, this, [this] {
            for (QTcpSocket* s : findChildren<QTcpSocket*>()) s->abort();
            server_.close();
        });
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/page.htm").arg(server_.serverPort()); }

private:
    void answer(QTcpSocket* s)
    {
        s->setProperty("answered", true);
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\n";
        switch (how_) {
        case Serve::Page:
            // The body's end is marked by Content-Length, Connection: close and
            // disconnectFromHost, which lets the queued bytes go out before closing.
            s->write(head + "Content-Length: " + QByteArray::number(body_.size()) + "\r\n\r\n" + body_);
            s->disconnectFromHost();
            break;
        case Serve::Trickle: {
            s->write(head + "Content-Length: 100000\r\n\r\n");
            auto* t = new QTimer(s);
            connect(t, &QTimer::timeout, s, [s] { s->write("x"); });
            t->start(100);
            break;
        }
        case Serve::Endless:
            s->write(head + "\r\n");
            connect(s, &QTcpSocket::bytesWritten, s, [s] {
                // Writes another 16 KiB each time the write buffer drains, so the body keeps
                // growing until the loader or the four-second timer stops it.
                if (s->bytesToWrite() == 0) s->write(QByteArray(16 * 1024, 'x'));
            });
            s->write(QByteArray(16 * 1024, 'x'));
            break;
        }
    }

    QTcpServer server_;
    Serve how_;
    QByteArray body_;
};
} // namespace

class PageLoaderLimitsTest : public QObject {
    Q_OBJECT
private slots:
    void webPages_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("shown");
        const QByteArray page = "<html><body>你好</body></html>";
        QTest::newRow("page within the limits") << int(Serve::Page) << page << true;
        QTest::newRow("page at the size cap") << int(Serve::Page) << QByteArray(kLimits.maxBytes, 'a') << true;
        QTest::newRow("page past the size cap") << int(Serve::Page) << QByteArray(kLimits.maxBytes + 1, 'a') << false;
        QTest::newRow("a byte now and then") << int(Serve::Trickle) << QByteArray() << false;
        QTest::newRow("endless body") << int(Serve::Endless) << QByteArray() << false;
    }
    void webPages()
    {
        QFETCH(int, how);
        QFETCH(QByteArray, body);
        QFETCH(bool, shown);
        OneWayServer server(Serve(how), body);
        ProgramFolder folder;
        const HeadlessLoader loader(folder, kLimits);
        QElapsedTimer clock;
        clock.start();
        const QString page = loader.fetch(server.url());
        // fetch must give up within the timeout plus one second, well before the server's own
        // four-second cut-off would end the trickle and endless cases.
        QVERIFY2(clock.elapsed() < kLimits.timeoutMs + 1000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(page, shown ? DecodePage(body) : UnreachablePage(server.url()));
    }
    void localFiles_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("shown");
        QTest::newRow("at the size cap") << kLimits.maxBytes << true;
        QTest::newRow("past the size cap") << kLimits.maxBytes + 1 << false;
    }
    void localFiles()
    {
        QFETCH(qint64, size);
        QFETCH(bool, shown);
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("big.htm")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(size, 'a'));
        f.close();
        // The loader finds the bare name "big.htm" in this folder, and the same byte cap applies
        // to local files as to pages.
        ProgramFolder folder(dir.path());
        const HeadlessLoader loader(folder, kLimits);
        const QString page = loader.fetch(QStringLiteral("big.htm"));
        QCOMPARE(page, shown ? DecodePage(QByteArray(size, 'a')) : UnreachablePage(QStringLiteral("big.htm")));
    }
};

QTEST_GUILESS_MAIN(PageLoaderLimitsTest)
#include "page_loader_limits_test.moc"
