// The site inside the program: starting it never holds up the caller, its address is
// there when asked for, and a site that cannot start says why instead of hanging.
#include "site/embedded_site.h"
#include "site/score_store.h"
#include "site_client.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

class EmbeddedSiteTest : public QObject {
    Q_OBJECT
private slots:
    void answersOnceAskedFor()
    {
        QTemporaryDir dir;
        site::EmbeddedSite site;
        site.start(QStringLiteral(TAVORIN_PROGRAM_DIR "/site"), dir.filePath(QStringLiteral("results.sqlite")));
        const QString host = site.host();
        QVERIFY2(host.startsWith(QStringLiteral("127.0.0.1:")), qPrintable(site.error()));
        QNetworkAccessManager nam;
        QNetworkReply* reply = nam.get(QNetworkRequest(QUrl(QStringLiteral("http://") + host + QStringLiteral("/daili/49.htm"))));
        QSignalSpy done(reply, &QNetworkReply::finished);
        QVERIFY(done.wait(10000));
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        reply->deleteLater();
    }

    void aStoreThatCannotOpenLeavesNoAddress()
    {
        QTemporaryDir dir;
        site::EmbeddedSite site;
        // A folder where the database file should be.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("results.sqlite")));
        site.start(QStringLiteral(TAVORIN_PROGRAM_DIR "/site"), dir.filePath(QStringLiteral("results.sqlite")));
        QCOMPARE(site.host(), QString());
        QVERIFY(!site.error().isEmpty());
    }

    // The results file deleted while the program runs: what was stored is written back to it.
    void deletedFileIsWrittenBack()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("results.sqlite"));
        site::EmbeddedSite site;
        site.start(QStringLiteral(TAVORIN_PROGRAM_DIR "/site"), file);
        const quint16 port = static_cast<quint16>(site.host().section(QLatin1Char(':'), 1).toUInt());
        QVERIFY(port != 0);
        for (int i = 0; i < 5; ++i) QCOMPARE(site_client::Send(port, site_client::Get(site_client::UploadTarget(QStringLiteral("留%1").arg(i)))).status, 200);
        for (const char* end : {"", "-wal", "-shm"}) QFile::remove(file + QLatin1String(end));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(file), 5000);
        site::ScoreStore store;
        QVERIFY(store.open(file));
        QCOMPARE(store.count(), 5);
    }

    // A pipe among its pages blocks neither that page, nor the next, nor the program's end.
    void pipeAmongPagesBlocksNothing()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("pages/jht")));
        QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pages/jht/1.htm"))).constData(), 0644) == 0);
        QElapsedTimer clock;
        {
            site::EmbeddedSite site;
            site.start(dir.filePath(QStringLiteral("pages")), dir.filePath(QStringLiteral("results.sqlite")));
            const quint16 port = static_cast<quint16>(site.host().section(QLatin1Char(':'), 1).toUInt());
            QCOMPARE(site_client::Send(port, site_client::Get("/tavrn/jht/jht.asp?ID=1")).status, 404);
            QCOMPARE(site_client::Send(port, site_client::Get("/daili/49.htm")).status, 200);
            clock.start();
        }
        QVERIFY(clock.elapsed() < 5000);
    }

    void notStartedHasNoAddress()
    {
        site::EmbeddedSite site;
        QCOMPARE(site.host(), QString());
    }
};

QTEST_GUILESS_MAIN(EmbeddedSiteTest)
#include "embedded_site_test.moc"
