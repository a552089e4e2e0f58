// The results file: the kept best times answer the ranking and a child's page exactly as a
// recomputation from every upload would, and a file that cannot keep an upload says so.
#include "site/score_store.h"
#include "site/site.h"
#include "site_client.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <memory>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <vector>

using namespace site_client;

namespace {
// Uploads with many equal times, ties at the tenth place among them.
QList<site::Upload> someUploads()
{
    QRandomGenerator random(25);
    std::vector<int> seconds(400);
    for (size_t i = 0; i < seconds.size(); ++i) seconds[i] = static_cast<int>(10 + 3 * (i / 6));
    std::shuffle(seconds.begin(), seconds.end(), random);
    const QStringList kinds = {QStringLiteral("加法/10以内加法【10题】"), QStringLiteral("加法/20以内加法【20题】"), QStringLiteral("减法/10以内减法【10题】")};
    const QStringList places = {QStringLiteral("北京"), QStringLiteral("上海"), QStringLiteral("广东")};
    const QStringList grades = {QStringLiteral("二年级"), QStringLiteral("三年级")};
    QList<site::Upload> out;
    for (const int s : seconds) {
        site::Upload u;
        u.kind = kinds[random.bounded(kinds.size())];
        u.seconds = s;
        u.name = QStringLiteral("孩子%1").arg(random.bounded(40));
        u.location = places[random.bounded(places.size())];
        u.grade = grades[random.bounded(grades.size())];
        u.date = QStringLiteral("2026/12/%1").arg(1 + out.size() % 28);
        u.code = QStringLiteral("c");
        u.received = QStringLiteral("2026-12-12T10:00:00");
        u.sender = QStringLiteral("127.0.0.1");
        out.append(u);
    }
    return out;
}

// The ranking worked out from every upload, the way it is defined: each child's best
// among the uploads that pass the filters, fastest first (equal times by name, then place),
// ten a kind and everyone as fast as the tenth.
QList<site::BestTime> recomputed(const QList<site::Upload>& uploads, const QString& location, const QString& grade)
{
    QMap<QString, QMap<QString, site::Upload>> best; // kind -> child -> best upload
    for (const site::Upload& u : uploads) {
        if ((!location.isEmpty() && u.location != location) || (!grade.isEmpty() && u.grade != grade)) continue;
        const QString child = u.name + QLatin1Char('\n') + u.location;
        auto& kind = best[u.kind];
        if (!kind.contains(child) || u.seconds < kind[child].seconds) kind[child] = u;
    }
    QList<site::BestTime> out;
    for (auto k = best.begin(); k != best.end(); ++k) {
        QList<site::Upload> rows = k.value().values();
        std::sort(rows.begin(), rows.end(), [](const site::Upload& a, const site::Upload& b) {
            return std::tuple(a.seconds, a.name.toUtf8(), a.location.toUtf8()) < std::tuple(b.seconds, b.name.toUtf8(), b.location.toUtf8());
        });
        for (qsizetype i = 0; i < rows.size(); ++i)
            if (i < 10 || rows[i].seconds <= rows[9].seconds)
                out.append({rows[i].kind, rows[i].name, rows[i].location, rows[i].grade, rows[i].seconds, rows[i].date});
    }
    return out;
}

QStringList lines(const QList<site::BestTime>& rows)
{
    QStringList out;
    for (const site::BestTime& b : rows) out << QStringList{b.kind, b.name, b.location, b.grade, QString::number(b.seconds), b.date}.join(u'|');
    return out;
}

// Each name's best time per kind across every place, worked out from every upload.
QStringList recomputedBestOf(const QList<site::Upload>& uploads, const QString& name)
{
    QMap<QString, site::Upload> best; // kind -> best upload
    for (const site::Upload& u : uploads)
        if (u.name == name && (!best.contains(u.kind) || u.seconds < best[u.kind].seconds)) best[u.kind] = u;
    QList<site::BestTime> out;
    for (const site::Upload& u : std::as_const(best)) out.append({u.kind, u.name, u.location, u.grade, u.seconds, u.date});
    return lines(out);
}

// A file the last version left: every kept table but a name's best times across places.
void forgetChildBest(const QString& file)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("previous"));
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("DROP TABLE child_best")));
        QVERIFY(q.exec(QStringLiteral("PRAGMA user_version = 2")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("previous"));
}

// A file as written before the best times were kept: the uploads table alone.
void writeOlderFile(const QString& file, const QList<site::Upload>& uploads)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("older"));
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE uploads (id INTEGER PRIMARY KEY, kind TEXT NOT NULL, seconds INTEGER NOT NULL,"
                                      " name TEXT NOT NULL, location TEXT NOT NULL, grade TEXT NOT NULL, sex TEXT NOT NULL, date TEXT NOT NULL,"
                                      " code TEXT NOT NULL, received TEXT NOT NULL, sender TEXT NOT NULL)")));
        db.transaction();
        for (const site::Upload& u : uploads) {
            q.prepare(QStringLiteral("INSERT INTO uploads (kind, seconds, name, location, grade, sex, date, code, received, sender)"
                                     " VALUES (?, ?, ?, ?, ?, '', ?, ?, ?, ?)"));
            for (const QVariant& v : {QVariant(u.kind), QVariant(u.seconds), QVariant(u.name), QVariant(u.location), QVariant(u.grade),
                                      QVariant(u.date), QVariant(u.code), QVariant(u.received), QVariant(u.sender)})
                q.addBindValue(v);
            QVERIFY(q.exec());
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("older"));
}

bool isRoot() { return ::geteuid() == 0; }
} // namespace

class SiteStoreTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    int shownTotal(quint16 port)
    {
        const QString page = QString::fromUtf8(Send(port, Get("/daili/49.htm")).body);
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("一共收到 (\\d+) 份满分成绩")).match(page);
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void rankingMatchesEveryUpload_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("kept as uploads arrive") << QStringLiteral("new");
        QTest::newRow("filled from an older file") << QStringLiteral("older");
        QTest::newRow("filled from the last version's file") << QStringLiteral("previous");
    }
    void rankingMatchesEveryUpload()
    {
        QFETCH(QString, file);
        const QList<site::Upload> uploads = someUploads();
        const QString path = dir_.filePath(QStringLiteral("ranking-%1.sqlite").arg(file));
        if (file == QLatin1String("older")) writeOlderFile(path, uploads);
        if (file == QLatin1String("previous")) {
            {
                site::ScoreStore store;
                QVERIFY(store.open(path));
                for (const site::Upload& u : uploads) QCOMPARE(store.add(u), site::AddResult::Stored);
            }
            forgetChildBest(path);
        }
        site::ScoreStore store;
        QString error;
        QVERIFY2(store.open(path, &error), qPrintable(error));
        if (file == QLatin1String("new"))
            for (qsizetype i = 0; i < uploads.size(); ++i) {
                QCOMPARE(store.add(uploads[i]), site::AddResult::Stored);
                // A child's page right after the upload shows its best times already.
                QCOMPARE(lines(store.bestOf(uploads[i].name, QString())), recomputedBestOf(uploads.mid(0, i + 1), uploads[i].name));
            }
        QCOMPARE(store.count(), uploads.size());
        for (const site::Upload& u : uploads) QCOMPARE(lines(store.bestOf(u.name, QString())), recomputedBestOf(uploads, u.name));
        for (const QString& location : {QString(), QStringLiteral("上海")})
            for (const QString& grade : {QString(), QStringLiteral("三年级")})
                QCOMPARE(lines(store.ranking(location, grade, 10)), lines(recomputed(uploads, location, grade)));
        QCOMPARE(store.distinct(QStringLiteral("location")), (QStringList{QStringLiteral("上海"), QStringLiteral("北京"), QStringLiteral("广东")}));
        // A page of kinds: the second kind alone, and a third page after it.
        bool more = false;
        const QList<site::BestTime> second = store.ranking(QString(), QString(), 10, 1, 1, &more);
        QVERIFY(more);
        // 减 sorts before 加.
        QCOMPARE(lines(second), lines(recomputed(uploads, QString(), QString())).filter(QStringLiteral("加法/10以内加法【10题】|")));
        store.ranking(QString(), QString(), 10, 2, 1, &more);
        QVERIFY(!more);
    }

    // A file the server cannot keep uploads in stops it at start, with the reason.
    void unusableFileStopsTheStart_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("read-only") << QStringLiteral("read-only");
        QTest::newRow("damaged") << QStringLiteral("damaged");
        QTest::newRow("a folder") << QStringLiteral("folder");
    }
    void unusableFileStopsTheStart()
    {
        QFETCH(QString, how);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("results.sqlite"));
        QStringList prefix;
        if (how != QLatin1String("folder")) {
            site::ScoreStore store;
            QVERIFY(store.open(file));
            // Enough rows for pages beyond the first few.
            for (const site::Upload& u : someUploads().mid(0, 300)) QCOMPARE(store.add(u), site::AddResult::Stored);
        }
        if (how == QLatin1String("read-only")) {
            if (isRoot()) {
                // Permissions do not stop root: a read-only mount of the file, in a namespace of its own.
                prefix = {QStringLiteral("unshare"), QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                          QStringLiteral("mount --bind '%1' '%1' && mount -o remount,ro,bind '%1' && exec \"$@\"").arg(file), QStringLiteral("sh")};
            } else {
                QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner));
            }
        } else if (how == QLatin1String("damaged")) {
            // The header and the list of tables whole, a page of rows in the middle not.
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.size() > 40 * 4096);
            f.seek(f.size() / 2 / 4096 * 4096);
            f.write(QByteArray(4096, '\x5a'));
        } else {
            QVERIFY(QDir().mkpath(file));
        }
        Server server;
        QVERIFY(!server.start(file, {}, prefix));
        if (!prefix.isEmpty() && server.error.contains(QStringLiteral("mount")))
            QSKIP(qPrintable(QStringLiteral("cannot make a read-only mount here: ") + server.error));
        QCOMPARE(server.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(server.process.exitCode(), 1);
        QVERIFY2(server.error.contains(QStringLiteral("cannot use the results file")), qPrintable(server.error));
    }

    // The file or its log deleted while the server runs: uploads are refused, not answered
    // and lost; what it answered is written back to the path, so that a kill then loses
    // nothing; the teacher is warned at once on standard error and in the log.
    void vanishedFileIsNoticed_data()
    {
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<bool>("withLog"); // --log FILE: the warning goes to standard error too
        QTest::newRow("the file and its logs") << QStringList{QString(), QStringLiteral("-wal"), QStringLiteral("-shm")} << true;
        QTest::newRow("the -wal log alone") << QStringList{QStringLiteral("-wal")} << false;
    }
    void vanishedFileIsNoticed()
    {
        QFETCH(QStringList, removed);
        QFETCH(bool, withLog);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("results.sqlite"));
        const QString log = dir.filePath(QStringLiteral("requests.log"));
        Server server;
        QVERIFY2(server.start(file, withLog ? QStringList{QStringLiteral("--log"), log} : QStringList()), qPrintable(server.error));
        for (int i = 0; i < 30; ++i) QCOMPARE(Send(server.port, Get(UploadTarget(QStringLiteral("小明%1").arg(i)))).status, 200);
        for (const QString& end : removed) QFile::remove(file + end);
        const Answer a = Send(server.port, Get(UploadTarget(QStringLiteral("小亮"))));
        QCOMPARE(a.status, 503);
        QVERIFY(QString::fromUtf8(a.body).contains(QStringLiteral("成绩没有保存：服务器的成绩文件不见了")));
        QByteArray err;
        for (int i = 0; i < 40 && !err.contains("WARNING"); ++i) {
            server.process.waitForReadyRead(100);
            err += server.process.readAllStandardError();
        }
        const QByteArray warning = "WARNING: " + QFile::encodeName(file + removed.first()) + " was deleted or replaced; every upload it stored was written back";
        QVERIFY2(err.contains(warning), err.constData());
        QFile logged(log);
        QVERIFY(!withLog || (logged.open(QIODevice::ReadOnly) && logged.readAll().contains(warning)));
        server.stop(); // kill -9
        site::ScoreStore store;
        QVERIFY(store.open(file));
        QCOMPARE(store.count(), 30);
    }

    // Damage found while serving, by a read or by the check of a big file: uploads are refused
    // and the boards say so, instead of empty boards answered 200.
    void damageFoundWhileServingIsActedOn_data()
    {
        QTest::addColumn<bool>("byCheck");
        QTest::newRow("a board's read") << false;
        QTest::newRow("the check") << true;
    }
    void damageFoundWhileServingIsActedOn()
    {
        QFETCH(bool, byCheck);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("results.sqlite"));
        {
            site::ScoreStore written;
            QVERIFY(written.open(file));
            for (const site::Upload& u : someUploads()) QCOMPARE(written.add(u), site::AddResult::Stored);
        }
        site::ScoreStore store;
        QVERIFY(store.open(file));
        site::Site site(QStringLiteral(TAVORIN_PROGRAM_DIR "/site"), store, 0);
        {
            // Every page but the first (the schema) overwritten on disk.
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.seek(4096));
            QVERIFY(f.write(QByteArray(f.size() - 4096, '\x5a')) > 0);
        }
        auto board = [&site] {
            site::Request r;
            r.path = "/tavrnall.asp";
            return site.handle(r);
        };
        // A thread of its own reads through a connection of its own, from the disk.
        QString checked;
        site::Response first;
        std::thread([&] {
            if (byCheck) checked = store.check();
            else first = board();
        }).join();
        QCOMPARE(checked.isEmpty(), !byCheck);
        QList<site::Response> boards = {board()};
        if (!byCheck) boards.prepend(first);
        for (const site::Response& r : std::as_const(boards)) {
            QCOMPARE(r.status, 500);
            QVERIFY(QString::fromUtf8(r.body).contains(QStringLiteral("服务器的成绩文件坏了")));
        }
        site::Request upload;
        const QByteArray target = UploadTarget(QStringLiteral("坏"));
        upload.path = target.left(target.indexOf('?'));
        upload.rawQuery = target.mid(target.indexOf('?') + 1);
        const site::Response refused = site.handle(upload);
        QCOMPARE(refused.status, 503);
        QVERIFY(QString::fromUtf8(refused.body).contains(QStringLiteral("成绩没有保存：服务器的成绩文件坏了，请告诉老师。")));
    }

    // Killed while 20 machines hand in at once: every upload it answered is in the file.
    void killedUnderLoadKeepsWhatItAnswered()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("results.sqlite"));
        Server server;
        QVERIFY2(server.start(file, {QStringLiteral("--uploads-per-minute"), QStringLiteral("0")}), qPrintable(server.error));
        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        for (int c = 0; c < 20; ++c) {
            sockets.push_back(std::make_unique<QTcpSocket>());
            QVERIFY(Connect(*sockets.back(), server.port, QHostAddress(QStringLiteral("127.0.3.%1").arg(c + 1))));
        }
        QStringList answered;
        for (int round = 0; round < 200 && server.process.state() == QProcess::Running; ++round) {
            for (size_t c = 0; c < sockets.size(); ++c)
                sockets[c]->write(Get(UploadTarget(QStringLiteral("孩子%1-%2").arg(c).arg(round))));
            for (size_t c = 0; c < sockets.size(); ++c) {
                if (Read(*sockets[c], false, 1000).status != 200) continue;
                answered << QStringLiteral("孩子%1-%2").arg(c).arg(round);
                // Killed the moment an answer is in, while the others of the round are still being written.
                if (round == 10) ::kill(static_cast<pid_t>(server.process.processId()), SIGKILL);
            }
        }
        server.process.waitForFinished();
        QVERIFY(answered.size() >= 200);
        site::ScoreStore store;
        QVERIFY(store.open(file));
        QStringList stored;
        for (const site::Upload& u : store.latest(1 << 20)) stored << u.name;
        for (const QString& name : std::as_const(answered)) QVERIFY2(stored.contains(name), qPrintable(name));
    }

    // Killed while it fills the kept tables of an older file: the next start fills them whole.
    // A child who comes during the fill is answered at once with the reason.
    void killedDuringTheFillEndsWhole_data()
    {
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("the best times") << QByteArray("step 3 of");
        QTest::newRow("a name's best times") << QByteArray("each name's best times");
        QTest::newRow("sorting") << QByteArray("sorting them");
    }
    void killedDuringTheFillEndsWhole()
    {
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("results.sqlite"));
        constexpr int kUploads = 60000;
        writeOlderFile(file, {});
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("many"));
            db.setDatabaseName(file);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                                          " INSERT INTO uploads (kind, seconds, name, location, grade, sex, date, code, received, sender)"
                                          " SELECT 'k' || (i * 7 % 900), 5 + i * 13 % 901, '孩子' || (i * 31 % 6000), 'p' || (i % 41), 'g' || (i % 10),"
                                          " '', '2026/12/' || (1 + i % 28), 'c', '2026-12-12T10:00:00', '127.0.0.1' FROM n")
                               .arg(kUploads)));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("many"));
        // A port free now, so that a client can come while the file is prepared.
        quint16 port = 0;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            port = probe.serverPort();
        }
        QProcess server;
        server.start(QStringLiteral(TAVORIN_SERVER),
                     {QStringLiteral("--listen"), QStringLiteral("127.0.0.1:%1").arg(port), QStringLiteral("--db"), file});
        QVERIFY(server.waitForStarted());
        server.setReadChannel(QProcess::StandardError);
        QByteArray err;
        while (!err.contains(after) && server.waitForReadyRead(20000)) err += server.readAllStandardError();
        // Meanwhile a child is told at once why the site does not answer yet.
        const Answer told = Send(port, Get(UploadTarget(QStringLiteral("早到"))));
        ::kill(static_cast<pid_t>(server.processId()), SIGKILL);
        QCOMPARE(told.status, 503);
        QVERIFY2(QString::fromUtf8(told.body).contains(QStringLiteral("成绩没有保存：服务器正在整理成绩文件，请过几分钟再试。")), told.body.constData());
        server.waitForFinished();
        QVERIFY2(err.contains(after), err.constData());
        QVERIFY2(!server.readAllStandardOutput().contains("listening"), "the fill ended before the kill");

        site::ScoreStore store;
        QString error;
        QVERIFY2(store.open(file, &error), qPrintable(error));
        QCOMPARE(store.count(), kUploads);
        QCOMPARE(store.check(), QString());
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("filled"));
        db.setDatabaseName(file);
        QVERIFY(db.open());
        // Each kept table holds exactly what the uploads make of it.
        const QStringList same = {
            QStringLiteral("SELECT kind, name, location, MIN(seconds) FROM uploads GROUP BY 1, 2, 3|SELECT kind, name, location, seconds FROM best"),
            QStringLiteral("SELECT kind, name, location, grade, MIN(seconds) FROM uploads GROUP BY 1, 2, 3, 4|SELECT kind, name, location, grade, seconds FROM best_in_grade"),
            QStringLiteral("SELECT name, kind, MIN(seconds) FROM uploads GROUP BY 1, 2|SELECT name, kind, seconds FROM child_best"),
            QStringLiteral("SELECT DISTINCT location, grade, kind FROM uploads|SELECT location, grade, kind FROM place_grade_kinds"),
            QStringLiteral("SELECT DISTINCT kind FROM uploads|SELECT kind FROM kinds"),
        };
        for (const QString& pair : same) {
            const QStringList sides = pair.split(u'|');
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM (%1 EXCEPT %2)) + (SELECT COUNT(*) FROM (%2 EXCEPT %1))").arg(sides[0], sides[1])));
            QVERIFY(q.next());
            QVERIFY2(q.value(0).toInt() == 0, qPrintable(pair));
        }
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("filled"));
    }

    // A full disk is named as such, stores nothing, and uploads go on once there is room.
    void fullDiskIsNamed()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("results.sqlite"));
        // A small file system of its own, in a mount namespace of the server's own.
        Server server;
        const QStringList prefix = {QStringLiteral("unshare"), QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                                    QStringLiteral("mount -t tmpfs -o size=512k tavorin-full '%1' && exec \"$@\"").arg(dir.path()), QStringLiteral("sh")};
        if (!server.start(file, {}, prefix)) QSKIP(qPrintable(QStringLiteral("cannot mount a small file system here: ") + server.error));
        QCOMPARE(Send(server.port, Get(UploadTarget(QStringLiteral("小明")))).status, 200);
        // The server's view of the folder, through its process.
        const QString filler = QStringLiteral("/proc/%1/root%2/filler").arg(server.process.processId()).arg(dir.path());
        {
            QFile f(filler);
            QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(filler));
            const QByteArray block(4096, 'f');
            while (f.write(block) == block.size() && f.flush()) {
            }
        }
        const Answer full = Send(server.port, Get(UploadTarget(QStringLiteral("小亮"))));
        QCOMPARE(full.status, 507);
        QVERIFY(QString::fromUtf8(full.body).contains(QStringLiteral("成绩没有保存：服务器的磁盘满了")));
        QCOMPARE(shownTotal(server.port), 1);
        QVERIFY(QFile::remove(filler));
        QCOMPARE(Send(server.port, Get(UploadTarget(QStringLiteral("小亮")))).status, 200);
        QCOMPARE(shownTotal(server.port), 2);
    }
};

QTEST_GUILESS_MAIN(SiteStoreTest)
#include "site_store_test.moc"
