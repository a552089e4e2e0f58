// tavorin-server: the maker's site for a classroom; each program names it as its host.
#include "site/http_front.h"
#include "site/score_store.h"
#include "site/site.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QStandardPaths>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tavorin-server"));
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption listen(QStringLiteral("listen"), QStringLiteral("Address and port to listen on."), QStringLiteral("HOST:PORT"),
                              QStringLiteral("127.0.0.1:8080"));
    QCommandLineOption db(QStringLiteral("db"), QStringLiteral("The results database file."), QStringLiteral("FILE"));
    QCommandLineOption pagesDir(QStringLiteral("pages"), QStringLiteral("The folder of the question pages."), QStringLiteral("DIR"),
                                QCoreApplication::applicationDirPath() + QStringLiteral("/site"));
    QCommandLineOption log(QStringLiteral("log"), QStringLiteral("Append a line per request to FILE instead of standard error."),
                           QStringLiteral("FILE"));
    QCommandLineOption perMinute(QStringLiteral("uploads-per-minute"),
                                 QStringLiteral("Uploads one address may store a minute (0: no limit)."), QStringLiteral("N"),
                                 QString::number(site::kUploadsPerMinute));
    QCommandLineOption idle(QStringLiteral("idle-seconds"), QStringLiteral("Close a connection that stays silent this long."),
                            QStringLiteral("N"), QString::number(site::FrontLimits().idleSeconds));
    parser.addOptions({listen, db, pagesDir, log, perMinute, idle});
    parser.process(app);

    const QString where = parser.value(listen);
    const qsizetype colon = where.lastIndexOf(QLatin1Char(':'));
    bool portOk = false;
    const uint port = colon > 0 ? where.mid(colon + 1).toUInt(&portOk) : 0;
    const QHostAddress address(colon > 0 ? where.left(colon) : QString());
    if (!portOk || port > 65535 || address.isNull()) {
        std::fprintf(stderr, "tavorin-server: --listen wants HOST:PORT, e.g. 127.0.0.1:8080\n");
        return 2;
    }
    QString dbFile = parser.value(db);
    if (dbFile.isEmpty()) {
        const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(dataDir);
        dbFile = dataDir + QStringLiteral("/results.sqlite");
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
    site::ScoreStore store;
    QString error;
    if (!store.open(dbFile, &error)) {
        std::fprintf(stderr, "tavorin-server: cannot use the results file %s: %s\n", qPrintable(dbFile), qPrintable(error));
        return 1;
    }
    site::Site site(parser.value(pagesDir), store, uploadsPerMinute);
    site::HttpFront front(site, limits, logFile);
    const quint16 bound = front.listen(address, static_cast<quint16>(port));
    if (bound == 0) {
        std::fprintf(stderr, "tavorin-server: cannot listen on %s\n", qPrintable(where));
        return 1;
    }
    const QString shown = address.protocol() == QAbstractSocket::IPv6Protocol ? QLatin1Char('[') + address.toString() + QLatin1Char(']')
                                                                               : address.toString();
    std::printf("listening on http://%s:%u\n", qPrintable(shown), static_cast<unsigned>(bound));
    std::fflush(stdout);
    return app.exec();
}
