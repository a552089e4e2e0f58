#include "site/score_store.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QUuid>
#include <QVariant>
#include <atomic>
#include <sys/stat.h>

namespace site {

namespace {
Upload uploadFrom(const QSqlQuery& q)
{
    Upload u;
    u.kind = q.value(0).toString();
    u.seconds = q.value(1).toLongLong();
    u.name = q.value(2).toString();
    u.location = q.value(3).toString();
    u.grade = q.value(4).toString();
    u.sex = q.value(5).toString();
    u.date = q.value(6).toString();
    u.code = q.value(7).toString();
    u.received = q.value(8).toString();
    u.sender = q.value(9).toString();
    return u;
}

BestTime bestFrom(const QSqlQuery& q)
{
    return BestTime{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                    q.value(4).toLongLong(), q.value(5).toString()};
}

// SQL compares NULL with nothing: a null QString must reach the query as ''.
QString text(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

const char* const kColumns = "kind, seconds, name, location, grade, sex, date, code, received, sender";

// The best time per kind and child (and per grade, for the grade filter) and the lists the
// pages offer are kept as uploads arrive, so that a page never reads every upload.
const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS uploads (id INTEGER PRIMARY KEY, kind TEXT NOT NULL, seconds INTEGER NOT NULL,"
    " name TEXT NOT NULL, location TEXT NOT NULL, grade TEXT NOT NULL, sex TEXT NOT NULL, date TEXT NOT NULL,"
    " code TEXT NOT NULL, received TEXT NOT NULL, sender TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS uploads_by_child ON uploads (name, location)",
    "CREATE INDEX IF NOT EXISTS uploads_by_kind ON uploads (kind, seconds)",
    "CREATE TABLE IF NOT EXISTS totals (id INTEGER PRIMARY KEY CHECK (id = 1), uploads INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS best (kind TEXT NOT NULL, name TEXT NOT NULL, location TEXT NOT NULL, grade TEXT NOT NULL,"
    " seconds INTEGER NOT NULL, date TEXT NOT NULL, PRIMARY KEY (kind, name, location)) WITHOUT ROWID",
    "CREATE INDEX IF NOT EXISTS best_fastest ON best (kind, seconds, name)",
    "CREATE INDEX IF NOT EXISTS best_fastest_in_place ON best (kind, location, seconds, name)",
    "CREATE TABLE IF NOT EXISTS best_in_grade (kind TEXT NOT NULL, name TEXT NOT NULL, location TEXT NOT NULL, grade TEXT NOT NULL,"
    " seconds INTEGER NOT NULL, date TEXT NOT NULL, PRIMARY KEY (kind, name, location, grade)) WITHOUT ROWID",
    "CREATE INDEX IF NOT EXISTS best_in_grade_fastest ON best_in_grade (kind, grade, seconds, name)",
    "CREATE INDEX IF NOT EXISTS best_in_grade_fastest_in_place ON best_in_grade (kind, location, grade, seconds, name)",
    "CREATE TABLE IF NOT EXISTS kinds (kind TEXT PRIMARY KEY) WITHOUT ROWID",
    "CREATE TABLE IF NOT EXISTS locations (location TEXT PRIMARY KEY) WITHOUT ROWID",
    "CREATE TABLE IF NOT EXISTS grades (grade TEXT PRIMARY KEY) WITHOUT ROWID",
};

// A file written before the kept tables existed: fill them from its uploads, once.
const char* const kFillKept[] = {
    "INSERT OR REPLACE INTO totals (id, uploads) SELECT 1, COUNT(*) FROM uploads",
    "INSERT OR REPLACE INTO best SELECT kind, name, location, grade, MIN(seconds), date FROM uploads GROUP BY kind, name, location",
    "INSERT OR REPLACE INTO best_in_grade SELECT kind, name, location, grade, MIN(seconds), date FROM uploads GROUP BY kind, name, location, grade",
    "INSERT OR IGNORE INTO kinds SELECT DISTINCT kind FROM uploads",
    "INSERT OR IGNORE INTO locations SELECT DISTINCT location FROM uploads",
    "INSERT OR IGNORE INTO grades SELECT DISTINCT grade FROM uploads",
    "PRAGMA user_version = 1",
};

constexpr int kSqliteReadOnly = 8, kSqliteFull = 13;

bool identify(const QString& file, quint64 id[2])
{
    struct stat st {};
    if (::stat(QFile::encodeName(file).constData(), &st) != 0) return false;
    id[0] = static_cast<quint64>(st.st_dev);
    id[1] = static_cast<quint64>(st.st_ino);
    return true;
}
} // namespace

ScoreStore::ScoreStore() : connection_(QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

ScoreStore::~ScoreStore()
{
    QMutexLocker lock(&mutex_);
    for (const QString& name : std::as_const(connections_)) QSqlDatabase::removeDatabase(name);
}

QString ScoreStore::connectionName() const
{
    // Threads are numbered once for the process: a new thread never meets a dead one's connection.
    static std::atomic<quint64> threads{0};
    thread_local const quint64 thread = ++threads;
    const QString name = connection_ + QLatin1Char('-') + QString::number(thread);
    if (QSqlDatabase::contains(name)) return name;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    {
        QMutexLocker lock(&mutex_);
        connections_.append(name);
    }
    db.setDatabaseName(file_);
    // Other connections write too: wait for them instead of failing.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    if (db.open()) {
        QSqlQuery q(db);
        // An answered upload must survive a power cut: the log is synced at every commit.
        q.exec(QStringLiteral("PRAGMA synchronous=FULL"));
    }
    return name;
}

bool ScoreStore::open(const QString& file, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (QFileInfo(file).isDir()) return fail(QStringLiteral("%1 is a folder").arg(file));
    file_ = file;
    QSqlDatabase db = QSqlDatabase::database(connectionName(), false);
    if (!db.isOpen()) return fail(db.lastError().text());
    QSqlQuery q(db);
    auto run = [&q](const char* sql) { return q.exec(QString::fromLatin1(sql)); };
    if (!run("PRAGMA quick_check") || !q.next()) return fail(q.lastError().text());
    if (q.value(0).toString() != QLatin1String("ok")) return fail(QStringLiteral("the file is damaged: ") + q.value(0).toString());
    q.finish();
    if (!run("PRAGMA journal_mode=WAL")) return fail(q.lastError().text());
    if (!run("BEGIN IMMEDIATE")) return fail(q.lastError().text());
    bool ok = true;
    for (const char* sql : kSchema) ok = ok && run(sql);
    ok = ok && run("PRAGMA user_version") && q.next();
    const bool filled = ok && q.value(0).toInt() >= 1;
    q.finish();
    if (ok && !filled)
        for (const char* sql : kFillKept) ok = ok && run(sql);
    // A write, so that a file we may read but not write is found now, not at the first upload.
    ok = ok && run("INSERT OR IGNORE INTO totals (id, uploads) VALUES (1, 0)") && run("UPDATE totals SET uploads = uploads WHERE id = 1");
    if (!ok) {
        const QString why = q.lastError().text();
        run("ROLLBACK");
        return fail(why);
    }
    if (!run("COMMIT")) return fail(q.lastError().text());
    if (!identify(file, fileId_)) return fail(QStringLiteral("%1 cannot be found after opening").arg(file));
    return true;
}

bool ScoreStore::fileGone() const
{
    quint64 now[2];
    return !identify(file_, now) || now[0] != fileId_[0] || now[1] != fileId_[1];
}

AddResult ScoreStore::add(const Upload& u)
{
    // A file deleted or replaced under us would take every later upload with it.
    if (fileGone()) {
        qWarning("upload not stored: %s is gone", qPrintable(file_));
        return AddResult::FileGone;
    }
    // Uploads that arrive together are committed together: one sync of the disk for all of
    // them, and none is answered before its commit.
    Pending me{&u};
    QMutexLocker lock(&queueMutex_);
    queue_.push_back(&me);
    while (!me.done) {
        if (writing_) {
            queueDone_.wait(&queueMutex_);
            continue;
        }
        writing_ = true;
        std::vector<Pending*> batch;
        batch.swap(queue_);
        lock.unlock();
        write(batch);
        lock.relock();
        for (Pending* p : batch) p->done = true;
        writing_ = false;
        queueDone_.wakeAll();
    }
    return me.result;
}

void ScoreStore::write(const std::vector<Pending*>& batch)
{
    QSqlDatabase db = QSqlDatabase::database(connectionName(), false);
    QSqlQuery q(db);
    QSqlError failure;
    auto run = [&](const QString& sql, const QVariantList& values) {
        if (failure.isValid()) return;
        q.prepare(sql);
        for (const QVariant& v : values) q.addBindValue(v);
        if (!q.exec()) failure = q.lastError();
    };
    auto classify = [this](const QSqlError& e) {
        qWarning("upload not stored: %s", qPrintable(e.text()));
        if (fileGone()) return AddResult::FileGone;
        const int code = e.nativeErrorCode().toInt();
        const QStorageInfo disk(QFileInfo(file_).absolutePath());
        if (code == kSqliteFull || (code != kSqliteReadOnly && disk.isValid() && disk.bytesAvailable() < (1 << 20))) return AddResult::DiskFull;
        return AddResult::Busy;
    };
    run(QStringLiteral("BEGIN IMMEDIATE"), {});
    if (failure.isValid()) {
        for (Pending* p : batch) p->result = classify(failure);
        return;
    }
    for (Pending* p : batch) {
        const Upload& u = *p->upload;
        const QVariantList best = {text(u.kind), text(u.name), text(u.location), text(u.grade), u.seconds, text(u.date)};
        // Each upload on its own: one that fails leaves the others of the batch whole.
        run(QStringLiteral("SAVEPOINT upload"), {});
        run(QStringLiteral("INSERT INTO uploads (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(QLatin1String(kColumns)),
            {text(u.kind), u.seconds, text(u.name), text(u.location), text(u.grade), text(u.sex), text(u.date), text(u.code),
             text(u.received), text(u.sender)});
        run(QStringLiteral("UPDATE totals SET uploads = uploads + 1 WHERE id = 1"), {});
        // The first best time stays when a later one only equals it.
        run(QStringLiteral("INSERT INTO best VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET grade = excluded.grade,"
                           " seconds = excluded.seconds, date = excluded.date WHERE excluded.seconds < best.seconds"),
            best);
        run(QStringLiteral("INSERT INTO best_in_grade VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET"
                           " seconds = excluded.seconds, date = excluded.date WHERE excluded.seconds < best_in_grade.seconds"),
            best);
        run(QStringLiteral("INSERT OR IGNORE INTO kinds VALUES (?)"), {text(u.kind)});
        run(QStringLiteral("INSERT OR IGNORE INTO locations VALUES (?)"), {text(u.location)});
        run(QStringLiteral("INSERT OR IGNORE INTO grades VALUES (?)"), {text(u.grade)});
        run(QStringLiteral("RELEASE upload"), {});
        p->result = AddResult::Stored;
        if (failure.isValid()) {
            p->result = classify(failure);
            failure = QSqlError();
            run(QStringLiteral("ROLLBACK TO upload"), {});
            run(QStringLiteral("RELEASE upload"), {});
        }
    }
    run(QStringLiteral("COMMIT"), {});
    if (!failure.isValid()) return;
    const AddResult why = classify(failure);
    q.exec(QStringLiteral("ROLLBACK"));
    for (Pending* p : batch) p->result = why;
}

QList<Upload> ScoreStore::latest(int count) const
{
    QSqlQuery q(QSqlDatabase::database(connectionName(), false));
    q.prepare(QStringLiteral("SELECT %1 FROM uploads ORDER BY id DESC LIMIT ?").arg(QLatin1String(kColumns)));
    q.addBindValue(count);
    QList<Upload> out;
    if (q.exec())
        while (q.next()) out.append(uploadFrom(q));
    return out;
}

QList<BestTime> ScoreStore::ranking(const QString& location, const QString& grade, int perKind, int firstKind, int kindCount, bool* more) const
{
    const QSqlDatabase db = QSqlDatabase::database(connectionName(), false);
    QStringList kinds;
    QSqlQuery k(db);
    if (k.exec(QStringLiteral("SELECT kind FROM kinds ORDER BY kind")))
        while (k.next()) kinds.append(k.value(0).toString());
    // Each kind's fastest children are the first entries of an index: no upload is read.
    QString where = QStringLiteral("kind = ?");
    if (!location.isEmpty()) where += QStringLiteral(" AND location = ?");
    if (!grade.isEmpty()) where += QStringLiteral(" AND grade = ?");
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT kind, name, location, grade, seconds, date FROM %1 WHERE %2 ORDER BY seconds, name LIMIT ?")
                  .arg(grade.isEmpty() ? QStringLiteral("best") : QStringLiteral("best_in_grade"), where));
    QList<BestTime> out;
    int shown = 0;
    if (more) *more = false;
    for (const QString& kind : std::as_const(kinds)) {
        q.addBindValue(kind);
        if (!location.isEmpty()) q.addBindValue(location);
        if (!grade.isEmpty()) q.addBindValue(grade);
        q.addBindValue(perKind);
        if (!q.exec() || !q.next()) continue;
        if (shown >= firstKind + kindCount) {
            if (more) *more = true;
            break;
        }
        if (shown++ < firstKind) continue;
        do out.append(bestFrom(q));
        while (q.next());
    }
    return out;
}

QList<Upload> ScoreStore::resultsOf(const QString& name, const QString& location, int count) const
{
    QSqlQuery q(QSqlDatabase::database(connectionName(), false));
    q.prepare(QStringLiteral("SELECT %1 FROM uploads WHERE name = ? AND (? = '' OR location = ?) ORDER BY id DESC LIMIT ?")
                  .arg(QLatin1String(kColumns)));
    q.addBindValue(text(name));
    q.addBindValue(text(location));
    q.addBindValue(text(location));
    q.addBindValue(count);
    QList<Upload> out;
    if (q.exec())
        while (q.next()) out.append(uploadFrom(q));
    return out;
}

QList<BestTime> ScoreStore::bestOf(const QString& name, const QString& location) const
{
    QSqlQuery q(QSqlDatabase::database(connectionName(), false));
    q.prepare(QStringLiteral("SELECT kind, name, location, grade, MIN(seconds), date FROM uploads"
                             " WHERE name = ? AND (? = '' OR location = ?) GROUP BY kind ORDER BY kind"));
    q.addBindValue(text(name));
    q.addBindValue(text(location));
    q.addBindValue(text(location));
    QList<BestTime> out;
    if (q.exec())
        while (q.next()) out.append(bestFrom(q));
    return out;
}

qint64 ScoreStore::count() const
{
    QSqlQuery q(QSqlDatabase::database(connectionName(), false));
    if (q.exec(QStringLiteral("SELECT uploads FROM totals WHERE id = 1")) && q.next()) return q.value(0).toLongLong();
    return 0;
}

QStringList ScoreStore::distinct(const QString& column) const
{
    QStringList out;
    // Only our own table names reach the statement text.
    const QString table = column == QLatin1String("location") ? QStringLiteral("locations")
                        : column == QLatin1String("grade")    ? QStringLiteral("grades")
                                                              : QString();
    if (table.isEmpty()) return out;
    QSqlQuery q(QSqlDatabase::database(connectionName(), false));
    if (q.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(column, table)))
        while (q.next()) out.append(q.value(0).toString());
    return out;
}

} // namespace site
