#pragma once
// A tavorin-server started for one test, and a client that sends exact bytes from a
// chosen loopback address (each one stands for another machine of the classroom).
#include <QElapsedTimer>
#include <QHostAddress>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTcpSocket>
#include <QUrl>

namespace site_client {

struct Answer {
    int status = 0;      // 0: no answer
    QByteArray head, body;
    bool closed = false; // the server closed the connection after it
};

// Reads one answer (head and Content-Length body) from a connected socket.
inline Answer Read(QTcpSocket& s, bool headOnly = false, int timeoutMs = 5000)
{
    Answer a;
    QByteArray in;
    QElapsedTimer clock;
    clock.start();
    qsizetype headEnd = -1;
    qint64 length = -1;
    // Takes no byte beyond this answer: a pipelined answer after it stays for the next Read.
    while (clock.elapsed() < timeoutMs) {
        const qsizetype before = in.size();
        while (headEnd < 0 && s.canReadLine()) {
            in += s.readLine();
            if (!in.endsWith("\r\n\r\n")) continue;
            headEnd = in.size() - 4;
            a.head = in.left(headEnd);
            const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("(?im)^content-length: *(\\d+)")).match(QString::fromLatin1(a.head));
            length = headOnly ? 0 : m.hasMatch() ? m.captured(1).toLongLong() : -1;
            a.status = a.head.mid(9, 3).toInt();
        }
        if (headEnd >= 0 && length >= 0) {
            const qint64 missing = headEnd + 4 + length - in.size();
            if (missing <= 0) break;
            in += s.read(missing);
            if (in.size() >= headEnd + 4 + length) break;
        } else if (headEnd >= 0) {
            in += s.readAll(); // no length: the answer runs to the close
        } else if (s.bytesAvailable() > 0 && !s.canReadLine() && s.state() != QAbstractSocket::ConnectedState) {
            in += s.readAll(); // a closing server's last bytes without an end of line
        }
        // Nothing taken this turn (no bytes, or half a line): wait for more.
        if (in.size() == before && !s.waitForReadyRead(100) && s.state() != QAbstractSocket::ConnectedState) break;
    }
    if (headEnd >= 0) a.body = in.mid(headEnd + 4, length >= 0 ? length : -1);
    // A closing server has sent everything by now.
    if (s.state() == QAbstractSocket::ConnectedState && (a.head.isEmpty() || a.head.contains("Connection: close"))) s.waitForDisconnected(2000);
    a.closed = s.state() != QAbstractSocket::ConnectedState;
    return a;
}

inline bool Connect(QTcpSocket& s, quint16 port, const QHostAddress& from = QHostAddress::LocalHost)
{
    if (from != QHostAddress::LocalHost && !s.bind(from)) return false;
    s.connectToHost(QHostAddress::LocalHost, port);
    return s.waitForConnected(5000);
}

// One request on a connection of its own.
inline Answer Send(quint16 port, const QByteArray& bytes, const QHostAddress& from = QHostAddress::LocalHost)
{
    QTcpSocket s;
    if (!Connect(s, port, from)) return {};
    s.write(bytes);
    s.waitForBytesWritten(5000);
    return Read(s, bytes.startsWith("HEAD "));
}

inline QByteArray Get(const QByteArray& target, const QByteArray& extra = {})
{
    return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extra + "\r\n";
}

inline QByteArray Value(const QString& s) { return QUrl::toPercentEncoding(s); }

// An upload the program could send: 10 problems of 10以内加法 in 37 seconds.
inline QByteArray UploadTarget(const QString& name, const QByteArray& seconds = "37", const QString& kind = QStringLiteral("加法/10以内加法【10题】"))
{
    return "/bao/tavrn.asp?difsort=" + Value(kind) + "&fenshutime=" + seconds + "&name=" + Value(name) + "&location=" + Value(QStringLiteral("北京"))
         + "&age=" + Value(QStringLiteral("三年级")) + "&xingbie=" + Value(QStringLiteral("【女】")) + "&date=2026%2F12%2F12&code=A1B2C3";
}

class Server {
public:
    ~Server() { stop(); }
    // Starts the server on a free port; false, with the reason in error, when it did not say
    // it listens. prefix: a program (and its arguments) that runs the server as its last arguments.
    bool start(const QString& db, const QStringList& extra = {}, const QStringList& prefix = {})
    {
        QStringList args = {QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--db"), db,
                            QStringLiteral("--pages"), QStringLiteral(TAVORIN_PROGRAM_DIR "/site")};
        args += extra;
        if (prefix.isEmpty()) {
            process.setProgram(QStringLiteral(TAVORIN_SERVER));
            process.setArguments(args);
        } else {
            process.setProgram(prefix.first());
            process.setArguments(prefix.mid(1) + QStringList{QStringLiteral(TAVORIN_SERVER)} + args);
        }
        process.start();
        if (!process.waitForStarted()) return false;
        QByteArray out;
        while (!out.contains('\n') && process.waitForReadyRead(10000)) out += process.readAllStandardOutput();
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^listening on http://127\\.0\\.0\\.1:([1-9][0-9]*)\n")).match(QString::fromUtf8(out));
        if (!m.hasMatch()) {
            process.waitForFinished(10000);
            error = QString::fromUtf8(out + process.readAllStandardError());
            return false;
        }
        port = static_cast<quint16>(m.captured(1).toUInt());
        return true;
    }
    void stop()
    {
        if (process.state() == QProcess::NotRunning) return;
        process.kill();
        process.waitForFinished();
    }
    QProcess process;
    quint16 port = 0;
    QString error;
};

} // namespace site_client
