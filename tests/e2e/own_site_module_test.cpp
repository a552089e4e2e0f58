// The program's own site comes from a module in the program folder, opened when the site
// starts: it serves as the embedded site does, its clock can be fixed before it is opened,
// and a program without the module runs on with no site and says why, as it does when its
// site cannot start.
#include "shell/main_window_state.h"
#include "app/shell/own_site_module.h"
#include "support/gui_test_main.h"
#include "support/scripted_window.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString kModule = QStringLiteral("libtavorin-own-site.so");

QByteArray get(const QString& address)
{
    QNetworkAccessManager nam;
    QNetworkReply* reply = nam.get(QNetworkRequest(QUrl(address)));
    QSignalSpy done(reply, &QNetworkReply::finished);
    if (!done.wait(10000)) return QByteArray();
    reply->deleteLater();
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200 ? reply->readAll() : QByteArray();
}
} // namespace

class OwnSiteModuleTest : public QObject {
    Q_OBJECT
private slots:
    void servesFromTheProgramFolder()
    {
        // The test runs beside no module: it is found in the folder that holds the pages.
        QTemporaryDir dir;
        OwnSiteModule site;
        site.start(QStringLiteral(TAVORIN_PROGRAM_DIR "/site"), dir.filePath(QStringLiteral("results.sqlite")));
        const QString host = site.host();
        QVERIFY2(host.startsWith(QStringLiteral("127.0.0.1:")), qPrintable(site.error()));
        QVERIFY(!get(QStringLiteral("http://") + host + QStringLiteral("/daili/49.htm")).isEmpty());
    }

    void notStartedOpensNothing()
    {
        OwnSiteModule site;
        site.open();
        QCOMPARE(site.host(), QString());
        QCOMPARE(site.error(), QString());
    }

    // A module that is not there, or a file of that name that is no library.
    void unopenableModuleLeavesNoAddress_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("broken") << QByteArray("not a library");
    }

    void unopenableModuleLeavesNoAddress()
    {
        QFETCH(QByteArray, file);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("site")));
        if (!file.isEmpty()) {
            QFile junk(dir.filePath(kModule));
            QVERIFY(junk.open(QIODevice::WriteOnly));
            junk.write(file);
        }
        OwnSiteModule site;
        site.start(dir.filePath(QStringLiteral("site")), dir.filePath(QStringLiteral("results.sqlite")));
        QCOMPARE(site.host(), QString());
        QVERIFY2(site.error().contains(kModule), qPrintable(site.error()));
    }

    void programWithoutTheModuleRunsWithoutItsSite()
    {
        QTemporaryDir dir;
        CopyProgramFolder(QStringLiteral(TAVORIN_PROGRAM_DIR), dir.path());
        QVERIFY(QFile::remove(dir.filePath(kModule)));
        ScriptedWindow<> p(dir.path());
        p.run(QStringLiteral("window Form2 set Text2=947 click Command2\nstart"));
        QCOMPARE(p.state().webHost(), QString());
        QVERIFY2(p.state().ownSiteError.contains(kModule), qPrintable(p.state().ownSiteError));
        // The window still shows its pages.
        p.run(QStringLiteral("node q13"));
        QVERIFY(p.state().mainPane.document()->first(QStringLiteral("finish")));
    }
};

TAVORIN_GUI_TEST_MAIN(OwnSiteModuleTest)
#include "own_site_module_test.moc"
