// The maker's site through real HTTP: a tavorin-server started on a free port.
#include "site/query_values.h"
#include "site/score_store.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

namespace {
struct Answer {
    int status = 0;
    QString body;
};
} // namespace

class SiteTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QProcess server_;
    QString base_;
    QNetworkAccessManager nam_;

    Answer get(const QString& pathAndQuery)
    {
        QNetworkReply* reply = nam_.get(QNetworkRequest(QUrl::fromEncoded(base_.toLatin1() + pathAndQuery.toLatin1())));
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        Answer a{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), QString::fromUtf8(reply->readAll())};
        reply->deleteLater();
        return a;
    }

    qint64 storedRows()
    {
        site::ScoreStore store;
        if (!store.open(dir_.filePath(QStringLiteral("results.sqlite")))) return -1;
        return store.count();
    }

    static QString uploadQuery(const QString& name, const QString& seconds = QStringLiteral("37"))
    {
        auto v = [](const QString& s) { return QString::fromLatin1(QUrl::toPercentEncoding(s)); };
        return QStringLiteral("/bao/tavrn.asp?difsort=") + v(QStringLiteral("10以内加法【10题】")) + QStringLiteral("&fenshutime=") + seconds
             + QStringLiteral("&name=") + v(name) + QStringLiteral("&location=") + v(QStringLiteral("北京")) + QStringLiteral("&age=")
             + v(QStringLiteral("三年级")) + QStringLiteral("&xingbie=") + v(QStringLiteral("【女】")) + QStringLiteral("&date=")
             + v(QStringLiteral("2026/12/12")) + QStringLiteral("&code=") + v(QStringLiteral("A1B2C3"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        server_.setProgram(QStringLiteral(TAVORIN_SERVER));
        server_.setArguments({QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--db"),
                              dir_.filePath(QStringLiteral("results.sqlite")), QStringLiteral("--pages"),
                              QStringLiteral(TAVORIN_PROGRAM_DIR "/site")});
        server_.start();
        QVERIFY(server_.waitForStarted());
        QVERIFY(server_.waitForReadyRead(10000));
        const QString line = QString::fromUtf8(server_.readLine()).trimmed();
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^listening on (http://127\\.0\\.0\\.1:[1-9][0-9]*)$")).match(line);
        QVERIFY2(m.hasMatch(), qPrintable(line));
        base_ = m.captured(1);
    }

    void cleanupTestCase()
    {
        server_.kill();
        server_.waitForFinished();
    }

    void queryValuesDecode_data()
    {
        QTest::addColumn<QByteArray>("encoded");
        QTest::addColumn<QString>("text");
        QTest::newRow("utf-8") << QByteArray("%E5%B0%8F%E6%98%8E") << QStringLiteral("小明");
        QTest::newRow("gbk fallback") << QByteArray("%D0%A1%C3%F7") << QStringLiteral("小明");
        QTest::newRow("plus is a blank") << QByteArray("a+b%2Bc") << QStringLiteral("a b+c");
        QTest::newRow("ampersand and hash") << QByteArray("%26%23") << QStringLiteral("&#");
    }
    void queryValuesDecode()
    {
        QFETCH(QByteArray, encoded);
        QFETCH(QString, text);
        QCOMPARE(site::DecodeQueryValue(encoded), text);
    }

    // One upload shows once, escaped, on the child's page, the ranking and the start page.
    void uploadIsStoredAndShownEscaped()
    {
        const QString name = QStringLiteral("<b>小 明</b> & #1");
        const qint64 before = storedRows();
        const Answer stored = get(uploadQuery(name));
        QCOMPARE(stored.status, 200);
        QVERIFY(stored.body.contains(QStringLiteral("成绩已经保存")));
        QCOMPARE(storedRows(), before + 1);
        const QString shown = name.toHtmlEscaped();
        const QString board = get(QStringLiteral("/tavrnn.asp?name=") + QString::fromLatin1(QUrl::toPercentEncoding(name))
                                  + QStringLiteral("&location=%E5%8C%97%E4%BA%AC")).body;
        const QString ranking = get(QStringLiteral("/tavrnall.asp")).body;
        for (const QString& page : {board, ranking}) {
            QVERIFY(!page.contains(QStringLiteral("<b>小")));
            QVERIFY(page.contains(QStringLiteral("10以内加法【10题】")));
        }
        QCOMPARE(board.count(QStringLiteral("<h2>") + shown), 1);
        QCOMPARE(ranking.count(QStringLiteral(">") + shown + QStringLiteral("</a>")), 1);
        QVERIFY(get(QStringLiteral("/daili/49.htm")).body.contains(shown));
        // Filtered by another province, the child is not there.
        QVERIFY(!get(QStringLiteral("/tavrnall.asp?location=%E4%B8%8A%E6%B5%B7")).body.contains(shown));
    }

    // A child who picks neither 男 nor 女 sends no "xingbie".
    void uploadWithoutSexIsStored()
    {
        const qint64 before = storedRows();
        const QString query = uploadQuery(QStringLiteral("小兰")).replace(QStringLiteral("&xingbie=%E3%80%90%E5%A5%B3%E3%80%91"), QString());
        QVERIFY(!query.contains(QStringLiteral("xingbie")));
        QCOMPARE(get(query).status, 200);
        QCOMPARE(storedRows(), before + 1);
    }

    void badUploadStoresNothing_data()
    {
        QTest::addColumn<QString>("query");
        const QString good = uploadQuery(QStringLiteral("小红"));
        QTest::newRow("no name") << QString(good).replace(QStringLiteral("&name=%E5%B0%8F%E7%BA%A2"), QString());
        QTest::newRow("blank name") << QString(good).replace(QStringLiteral("name=%E5%B0%8F%E7%BA%A2"), QStringLiteral("name=%20%20"));
        QTest::newRow("name of 33") << uploadQuery(QString(33, QLatin1Char('x')));
        QTest::newRow("time not a number") << uploadQuery(QStringLiteral("小红"), QStringLiteral("3x"));
        QTest::newRow("no code") << QString(good).replace(QStringLiteral("&code=A1B2C3"), QString());
        QTest::newRow("control character") << uploadQuery(QStringLiteral("a\nb"));
        QTest::newRow("odd sex") << QString(good).replace(QStringLiteral("xingbie="), QStringLiteral("xingbie=x"));
        QTest::newRow("oversize") << good + QStringLiteral("&pad=") + QString(2100, QLatin1Char('p'));
    }
    void badUploadStoresNothing()
    {
        QFETCH(QString, query);
        const qint64 before = storedRows();
        const Answer a = get(query);
        QVERIFY2(a.status >= 400 && a.status < 500, qPrintable(QString::number(a.status)));
        QVERIFY(a.body.contains(QStringLiteral("出错了")));
        QCOMPARE(storedRows(), before);
    }

    void unknownPathsAreNotFound_data()
    {
        QTest::addColumn<QString>("path");
        for (const char* p : {"/", "/etc/passwd", "/daili/../tvnlogin.ini", "/site/jht/1.htm", "/tavrn/jht/jht.asp",
                              "/tavrn/jht/jht.asp?ID=0", "/tavrn/jht/jht.asp?ID=35", "/tavrn/yyts/yyt6.asp?ID=47",
                              "/tavrn/jht/jht.asp?ID=..%2F..%2Ftvnlogin.ini", "/tavrn/yyts/yyt4.asp?ID=-1"})
            QTest::newRow(p) << QString::fromLatin1(p);
    }
    void unknownPathsAreNotFound()
    {
        QFETCH(QString, path);
        QCOMPARE(get(path).status, 404);
    }

    // Many programs hand in at once: every upload is stored and answered.
    void concurrentUploadsLoseNothing()
    {
        const int clients = 50, each = 20;
        const qint64 before = storedRows();
        std::vector<std::unique_ptr<QNetworkAccessManager>> managers;
        int pending = clients * each, failed = 0;
        QEventLoop loop;
        for (int c = 0; c < clients; ++c) {
            managers.push_back(std::make_unique<QNetworkAccessManager>());
            for (int i = 0; i < each; ++i) {
                const QString name = QStringLiteral("学生%1-%2").arg(c).arg(i);
                QNetworkReply* r = managers.back()->get(QNetworkRequest(QUrl::fromEncoded((base_ + uploadQuery(name)).toLatin1())));
                connect(r, &QNetworkReply::finished, &loop, [&, r] {
                    if (r->error() != QNetworkReply::NoError) ++failed;
                    r->deleteLater();
                    if (--pending == 0) loop.quit();
                });
            }
        }
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        QCOMPARE(pending, 0);
        QCOMPARE(failed, 0);
        QCOMPARE(storedRows(), before + clients * each);
    }
};

QTEST_GUILESS_MAIN(SiteTest)
#include "site_test.moc"
