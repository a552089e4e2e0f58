// The site inside the program: starting it never holds up the caller, its address is
// there when asked for, and a site that cannot start says why instead of hanging.
#include "site/embedded_site.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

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

    void notStartedHasNoAddress()
    {
        site::EmbeddedSite site;
        QCOMPARE(site.host(), QString());
    }
};

QTEST_GUILESS_MAIN(EmbeddedSiteTest)
#include "embedded_site_test.moc"
