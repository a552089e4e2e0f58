// tavorin-server: the maker's site for a classroom; each program names it as its host.
#include "site/http_front.h"
#include "site/score_store.h"
#include "site/site.h"
#include "site/starting_front.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QHostInfo>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <pthread.h>
#include <thread>

namespace {
QString defaultDb()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/results.sqlite");
}

// HOST:PORT as a teacher types it: 0.0.0.0:8080, 192.168.1.5:8080, localhost:8080, [::]:8080,
// :8080 or 8080 alone (every address).
bool parseListen(const QString& text, QHostAddress* address, quint16* port)
{
    QString host;
    QString portText = text;
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    if (text.startsWith(QLatin1Char('['))) {
        const qsizetype close = text.indexOf(QLatin1Char(']'));
        if (close < 0 || colon != close + 1) return false;
        host = text.mid(1, close - 1);
        portText = text.mid(colon + 1);
    } else if (colon >= 0) {
        host = text.left(colon);
        portText = text.mid(colon + 1);
        if (host.contains(QLatin1Char(':'))) return false; // a bare IPv6 address needs brackets
    }
    bool ok = false;
    const uint n = portText.toUInt(&ok);
    if (!ok || n > 65535) return false;
    *port = static_cast<quint16>(n);
    if (host.isEmpty() || host == QLatin1String("*")) {
        *address = QHostAddress(QHostAddress::AnyIPv4);
        return true;
    }
    if (address->setAddress(host)) return true;
    // A name: its first address, IPv4 first (localhost is 127.0.0.1, not ::1).
    const QList<QHostAddress> found = QHostInfo::fromName(host).addresses();
    for (const QHostAddress& a : found)
        if (a.protocol() == QAbstractSocket::IPv4Protocol) return *address = a, true;
    if (found.isEmpty()) return false;
    *address = found.first();
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    // SIGTERM and SIGINT are waited for on a thread of their own (every thread made later
    // inherits the mask), so that a stop answers what is in flight.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tavorin-server"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The classroom's site: the programs upload full-marks results to it and read the rankings."));
    parser.addHelpOption();
    QCommandLineOption listen(QStringLiteral("listen"),
                              QStringLiteral("Address and port to listen on: 0.0.0.0:8080 (every IPv4 address), [::]:8080 (every address),"
                                             " localhost:8080, 192.168.1.5:8080 or :8080 (as 0.0.0.0:8080). Default: 127.0.0.1:8080 (this computer only)."),
                              QStringLiteral("HOST:PORT"), QStringLiteral("127.0.0.1:8080"));
    QCommandLineOption db(QStringLiteral("db"), QStringLiteral("The results database file. Default: %1").arg(defaultDb()), QStringLiteral("FILE"));
    const QString pagesDefault = QCoreApplication::applicationDirPath() + QStringLiteral("/site");
    QCommandLineOption pagesDir(QStringLiteral("pages"), QStringLiteral("The folder of the question pages. Default: %1").arg(pagesDefault),
                                QStringLiteral("DIR"), pagesDefault);
    QCommandLineOption log(QStringLiteral("log"),
                           QStringLiteral("Append a line per request and per refused connection to FILE. Default: standard error."),
                           QStringLiteral("FILE"));
    QCommandLineOption perMinute(QStringLiteral("uploads-per-minute"),
                                 QStringLiteral("Uploads one address may store a minute, and at once (0: no limit). Default: %1, a class behind one router.")
                                     .arg(site::kUploadsPerMinute),
                                 QStringLiteral("N"), QString::number(site::kUploadsPerMinute));
    QCommandLineOption idle(QStringLiteral("idle-seconds"),
                            QStringLiteral("Close a connection that stays silent this long. Default: %1.").arg(site::FrontLimits().idleSeconds),
                            QStringLiteral("N"), QString::number(site::FrontLimits().idleSeconds));
    parser.addOptions({listen, db, pagesDir, log, perMinute, idle});
    parser.process(app);

    const QString where = parser.value(listen);
    QHostAddress address;
    quint16 port = 0;
    if (!parseListen(where, &address, &port)) {
        std::fprintf(stderr, "tavorin-server: --listen wants HOST:PORT, e.g. 0.0.0.0:8080, [::]:8080 or localhost:8080, not %s\n", qPrintable(where));
        return 2;
    }
    QString dbFile = parser.value(db);
    if (dbFile.isEmpty()) {
        dbFile = defaultDb();
        QDir().mkpath(QFileInfo(dbFile).absolutePath());
    }
    bool perMinuteOk = false;
    const int uploadsPerMinute = parser.value(perMinute).toInt(&perMinuteOk);
    if (!perMinuteOk || uploadsPerMinute < 0) {
        std::fprintf(stderr, "tavorin-server: --uploads-per-minute wants a number, 0 or more\n");
        return 2;
    }
    site::FrontLimits limits;
    limits.idleSeconds = parser.value(idle).toInt();
    if (limits.idleSeconds < 1) {
        std::fprintf(stderr, "tavorin-server: --idle-seconds wants a number, 1 or more\n");
        return 2;
    }
    std::FILE* logFile = stderr;
    if (parser.isSet(log)) {
        logFile = std::fopen(QFile::encodeName(parser.value(log)).constData(), "a");
        if (!logFile) {
            std::fprintf(stderr, "tavorin-server: cannot write the log %s\n", qPrintable(parser.value(log)));
            return 1;
        }
    }
    // A stop during a long start leaves at once: the results file's own journal undoes any
    // half-done change. Once serving, the requests in flight are answered first.
    static std::atomic<bool> serving{false};
    std::thread([stops] {
        int signal = 0;
        sigwait(&stops, &signal);
        if (!serving) {
            std::fprintf(stderr, "tavorin-server: stopped before it served\n");
            std::_Exit(1);
        }
        QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    }).detach();
    // The port first: a taken one is said at once, before the results file is read.
    const site::Listening socket = site::ListenOn(address, port);
    if (socket.fd < 0) {
        std::fprintf(stderr, "tavorin-server: cannot listen on %s: %s\n", qPrintable(where), qPrintable(socket.error));
        return 1;
    }
    std::fprintf(stderr, "tavorin-server: opening %s\n", qPrintable(dbFile));
    // Clients that come while the file is prepared are told so at once.
    site::StartingFront starting;
    starting.serve(socket.fd);
    site::ScoreStore store;
    QString error;
    if (!store.open(dbFile, &error, [](const QString& step) { std::fprintf(stderr, "tavorin-server: %s...\n", qPrintable(step)); })) {
        std::fprintf(stderr, "tavorin-server: cannot use the results file %s: %s\n", qPrintable(dbFile), qPrintable(error));
        return 1;
    }
    starting.take();
    site::Site site(parser.value(pagesDir), store, uploadsPerMinute);
    site::HttpFront front(site, limits, logFile);
    if (!front.serve(socket)) {
        std::fprintf(stderr, "tavorin-server: cannot listen on %s\n", qPrintable(where));
        return 1;
    }
    // A big file is checked while the site already serves.
    QThread* checker = nullptr;
    if (QFileInfo(dbFile).size() > site::ScoreStore::kCheckedAtOpen) {
        checker = QThread::create([&store, dbFile] {
            std::fprintf(stderr, "tavorin-server: checking %s for damage while serving\n", qPrintable(dbFile));
            const QString damage = store.check();
            if (damage.isEmpty()) std::fprintf(stderr, "tavorin-server: %s is whole\n", qPrintable(dbFile));
            else std::fprintf(stderr, "tavorin-server: WARNING: %s: %s; uploads are refused and the rankings show the damage\n", qPrintable(dbFile), qPrintable(damage));
        });
        checker->start(QThread::LowPriority);
    }
    // Files deleted under the server: uploads are refused from then on; what the server still
    // holds is written back to the file's path at once, and the teacher is told on standard
    // error as well as in the log.
    QTimer watch;
    bool warned = false;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const QString missing = store.missingFile();
        if (missing.isEmpty() || warned) return;
        warned = true;
        const QString why = store.writeBack();
        const QString said = why.isEmpty()
            ? QStringLiteral("every upload it stored was written back to %1; uploads are refused until the server is restarted").arg(dbFile)
            : QStringLiteral("its uploads could not be written back (%1); uploads are refused until the server is restarted").arg(why);
        std::fprintf(logFile, "tavorin-server: WARNING: %s was deleted or replaced; %s\n", qPrintable(missing), qPrintable(said));
        std::fflush(logFile);
        if (logFile != stderr) std::fprintf(stderr, "tavorin-server: WARNING: %s was deleted or replaced; %s\n", qPrintable(missing), qPrintable(said));
    });
    watch.start(2000);

    const QString shown = address.protocol() == QAbstractSocket::IPv6Protocol ? QLatin1Char('[') + address.toString() + QLatin1Char(']')
                                                                               : address.toString();
    std::printf("listening on http://%s:%u\n", qPrintable(shown), static_cast<unsigned>(socket.port));
    std::fflush(stdout);

    serving = true;
    const int code = app.exec();
    std::fprintf(stderr, "tavorin-server: stopping; answering the requests in flight\n");
    // A request still waiting after the grace (every upload is committed before it is answered)
    // and a check still reading a big file have nothing to save: they are left behind.
    if (!front.stop()) {
        std::fprintf(stderr, "tavorin-server: stopped with requests still waiting\n");
        std::_Exit(code);
    }
    if (checker && checker->isRunning()) std::_Exit(code);
    delete checker;
    return code;
}
