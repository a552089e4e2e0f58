// tavorin-server: the maker's site for a classroom; each program names it as its host.
#include "site/http_front.h"
#include "site/score_store.h"
#include "site/site.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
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
    parser.addOptions({listen, db, pagesDir});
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
    site::ScoreStore store;
    QString error;
    if (!store.open(dbFile, &error)) {
        std::fprintf(stderr, "tavorin-server: cannot open %s: %s\n", qPrintable(dbFile), qPrintable(error));
        return 1;
    }
    site::Site site(parser.value(pagesDir), store);
    site::HttpFront front(site);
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
