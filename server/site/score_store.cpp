#include "site/score_store.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QUuid>
#include <QVariant>
#include <atomic>
#include <iterator>
#include <mutex>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>

namespace site {

namespace {
// The thread's connection under Qt's driver: pages read through it in UTF-8, as the file
// keeps its text, so that no value is converted (and allocated) inside SQLite.
sqlite3* handleOf(const QSqlDatabase& db)
{
    const QVariant v = db.isOpen() ? db.driver()->handle() : QVariant();
    return v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3* const*>(v.constData()) : nullptr;
}

bool IsDamage(int rc) { return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB; }

// One read statement; a failed one reads no rows.
class SqlRead {
public:
    // damaged is set when the file turns out damaged.
    SqlRead(sqlite3* db, std::atomic<bool>* damaged, const char* sql) : damaged_(damaged)
    {
        if (db) noteDamage(sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr));
    }
    ~SqlRead() { sqlite3_finalize(statement_); }
    SqlRead(const SqlRead&) = delete;
    SqlRead& operator=(const SqlRead&) = delete;
    SqlRead& bind(const QString& s)
    {
        const QByteArray utf8 = s.toUtf8();
        sqlite3_bind_text(statement_, ++bound_, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
        return *this;
    }
    SqlRead& bind(qint64 n)
    {
        sqlite3_bind_int64(statement_, ++bound_, n);
        return *this;
    }
    bool next()
    {
        if (!statement_) return false;
        const int rc = sqlite3_step(statement_);
        noteDamage(rc);
        return rc == SQLITE_ROW;
    }
    // Runs the statement again with new values.
    void again()
    {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
        bound_ = 0;
    }
    QString text(int column) const
    {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return QString::fromUtf8(bytes, sqlite3_column_bytes(statement_, column));
    }
    qint64 number(int column) const { return sqlite3_column_int64(statement_, column); }
    // Valid until the next step.
    QByteArrayView bytes(int column) const
    {
        return QByteArrayView(reinterpret_cast<const char*>(sqlite3_column_text(statement_, column)), sqlite3_column_bytes(statement_, column));
    }

private:
    void noteDamage(int rc)
    {
        if (IsDamage(rc)) *damaged_ = true;
    }
    std::atomic<bool>* damaged_;
    sqlite3_stmt* statement_ = nullptr;
    int bound_ = 0;
};

Upload uploadFrom(const SqlRead& q)
{
    Upload u;
    u.kind = q.text(0);
    u.seconds = q.number(1);
    u.name = q.text(2);
    u.location = q.text(3);
    u.grade = q.text(4);
    u.sex = q.text(5);
    u.date = q.text(6);
    u.code = q.text(7);
    u.received = q.text(8);
    u.sender = q.text(9);
    return u;
}

BestTime bestFrom(const SqlRead& q) { return BestTime{q.text(0), q.text(1), q.text(2), q.text(3), q.number(4), q.text(5)}; }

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
    // The kinds each filter of the ranking has rows for, in order: a page of the ranking
    // reads its own kinds, however many there are.
    "CREATE TABLE IF NOT EXISTS place_kinds (location TEXT NOT NULL, kind TEXT NOT NULL, PRIMARY KEY (location, kind)) WITHOUT ROWID",
    "CREATE TABLE IF NOT EXISTS grade_kinds (grade TEXT NOT NULL, kind TEXT NOT NULL, PRIMARY KEY (grade, kind)) WITHOUT ROWID",
    "CREATE TABLE IF NOT EXISTS place_grade_kinds (location TEXT NOT NULL, grade TEXT NOT NULL, kind TEXT NOT NULL,"
    " PRIMARY KEY (location, grade, kind)) WITHOUT ROWID",
    "CREATE INDEX IF NOT EXISTS best_by_child ON best (name, location)",
    // A child's newest uploads, wherever from, without reading the older ones; the index holds
    // what the child's page shows, so the page reads no upload.
    "CREATE INDEX IF NOT EXISTS uploads_by_name_shown ON uploads (name, id, kind, seconds, date)",
    // A child's best time per kind across every place: a child's page reads one row a kind,
    // however many uploads and places the name has.
    "CREATE TABLE IF NOT EXISTS child_best (name TEXT NOT NULL, kind TEXT NOT NULL, location TEXT NOT NULL, grade TEXT NOT NULL,"
    " seconds INTEGER NOT NULL, date TEXT NOT NULL, PRIMARY KEY (name, kind)) WITHOUT ROWID",
};

// The indexes over the kept tables: a fill writes the tables first and sorts each index
// once after them, far quicker than keeping them row by row.
const char* const kKeptIndexes[] = {"best_fastest", "best_fastest_in_place", "best_in_grade_fastest", "best_in_grade_fastest_in_place",
                                    "best_by_child"};

// A file written before the kept tables existed: fill them from its uploads, once. Each
// table is read in the order of the one it fills, so that only the uploads and the
// child's best times are sorted.
const char* const kFillKept[] = {
    "INSERT OR REPLACE INTO totals (id, uploads) SELECT 1, COUNT(*) FROM uploads",
    "INSERT OR REPLACE INTO best_in_grade SELECT kind, name, location, grade, MIN(seconds), date FROM uploads GROUP BY kind, name, location, grade",
    "INSERT OR REPLACE INTO best SELECT kind, name, location, grade, MIN(seconds), date FROM best_in_grade GROUP BY kind, name, location",
    "INSERT OR IGNORE INTO kinds SELECT DISTINCT kind FROM best",
};

// A file written before the kinds were kept per filter: fill them from the best times'
// indexes, once; the places and grades from them.
const char* const kFillFilterKinds[] = {
    "INSERT OR IGNORE INTO place_kinds (kind, location) SELECT DISTINCT kind, location FROM best",
    "INSERT OR IGNORE INTO grade_kinds (kind, grade) SELECT DISTINCT kind, grade FROM best_in_grade",
    "INSERT OR IGNORE INTO place_grade_kinds (kind, location, grade) SELECT DISTINCT kind, location, grade FROM best_in_grade",
    "INSERT OR IGNORE INTO locations SELECT DISTINCT location FROM place_kinds",
    "INSERT OR IGNORE INTO grades SELECT DISTINCT grade FROM grade_kinds",
};
// A file written before a child's best times were kept across places: fill them from the best times, once.
const char* const kFillChildBest =
    "INSERT OR REPLACE INTO child_best SELECT name, kind, location, grade, MIN(seconds), date FROM best GROUP BY name, kind";
constexpr int kFileVersion = 3;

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

ScoreStore::ScoreStore() : connection_(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    // SQLite counts every allocation under one process-wide mutex unless told not to before
    // its first use; readers on many threads would queue on it. Too late when the process
    // used SQLite already: then it stays on.
    static std::once_flag once;
    std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

ScoreStore::~ScoreStore()
{
    QMutexLocker lock(&mutex_);
    for (const QString& name : std::as_const(connections_)) QSqlDatabase::removeDatabase(name);
}

QString ScoreStore::threadConnectionName() const
{
    // Threads are numbered once for the process: a new thread never meets a dead one's connection.
    static std::atomic<quint64> threads{0};
    thread_local const quint64 thread = ++threads;
    return connection_ + QLatin1Char('-') + QString::number(thread);
}

QString ScoreStore::connectionName() const
{
    const QString name = threadConnectionName();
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

QString ScoreStore::check() const
{
    QSqlQuery q(QSqlDatabase::database(connectionName(), false));
    if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next()) {
        if (IsDamage(q.lastError().nativeErrorCode().toInt())) damaged_ = true;
        return q.lastError().text();
    }
    const QString result = q.value(0).toString();
    if (result == QLatin1String("ok")) return QString();
    damaged_ = true;
    return QStringLiteral("the file is damaged: ") + result;
}

bool ScoreStore::open(const QString& file, QString* error, const std::function<void(const QString&)>& progress)
{
    auto say = [&progress](const QString& what) {
        if (progress) progress(what);
    };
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
    const qint64 size = QFileInfo(file).size();
    if (size <= kCheckedAtOpen) {
        if (size > (16 << 20)) say(QStringLiteral("checking the results file (%1 MB)").arg(size >> 20));
        const QString damage = check();
        if (!damage.isEmpty()) return fail(damage);
    } else if (!run("SELECT COUNT(*) FROM sqlite_master") || !q.next()) {
        // A big file's header and list of tables only; the rest is for check().
        return fail(q.lastError().text());
    }
    q.finish();
    bool ok = run("PRAGMA user_version") && q.next();
    const int version = ok ? q.value(0).toInt() : 0;
    q.finish();
    if (!ok) return fail(q.lastError().text());
    // A fill writes more than the file held: straight into the file under a rollback journal
    // (the log would take every page twice), with room to sort in memory. A kill during it
    // leaves the file as it was.
    const bool fill = version < kFileVersion;
    if (fill) {
        ok = run("PRAGMA journal_mode=DELETE") && run("PRAGMA cache_size=-262144") && run("PRAGMA threads=4");
        q.finish();
        if (!ok) return fail(q.lastError().text());
    }
    if (!run("BEGIN IMMEDIATE")) return fail(q.lastError().text());
    // The schema's first run sorts each name's uploads for its page: the fill's first step.
    const int steps = static_cast<int>(std::size(kFillKept)) + 3;
    if (version < 1) {
        say(QStringLiteral("keeping the best times of every upload, once (%1 MB)").arg(size >> 20));
        say(QStringLiteral("  step 1 of %1: each name's uploads").arg(steps));
    }
    for (const char* sql : kSchema) ok = ok && run(sql);
    auto step = [&](const QString& what, const char* sql) {
        if (!ok) return;
        say(what);
        ok = run(sql);
    };
    if (ok && version < 1) {
        for (const char* index : kKeptIndexes) ok = ok && run(QStringLiteral("DROP INDEX IF EXISTS %1").arg(QLatin1String(index)).toLatin1().constData());
        for (int i = 0; i < static_cast<int>(std::size(kFillKept)); ++i)
            step(QStringLiteral("  step %1 of %2: the best times").arg(i + 2).arg(steps), kFillKept[i]);
        step(QStringLiteral("  step %1 of %2: each name's best times").arg(steps - 1).arg(steps), kFillChildBest);
        if (ok) say(QStringLiteral("  step %1 of %2: sorting them for the pages").arg(steps).arg(steps));
        for (const char* sql : kSchema) ok = ok && run(sql);
    }
    if (ok && version < 2) {
        say(QStringLiteral("keeping the kinds of each place and grade, once"));
        for (const char* sql : kFillFilterKinds) ok = ok && run(sql);
    }
    if (ok && (version == 1 || version == 2)) step(QStringLiteral("keeping each name's best time per kind, once"), kFillChildBest);
    if (ok && version < 3) ok = run("DROP INDEX IF EXISTS uploads_by_name");
    if (ok && fill) ok = run(QStringLiteral("PRAGMA user_version = %1").arg(kFileVersion).toLatin1().constData());
    // A write, so that a file we may read but not write is found now, not at the first upload.
    ok = ok && run("INSERT OR IGNORE INTO totals (id, uploads) VALUES (1, 0)") && run("UPDATE totals SET uploads = uploads WHERE id = 1");
    if (!ok) {
        const QString why = q.lastError().text();
        run("ROLLBACK");
        return fail(why);
    }
    if (!run("COMMIT")) return fail(q.lastError().text());
    if (fill && !(run("PRAGMA cache_size=-2000") && run("PRAGMA threads=0"))) return fail(q.lastError().text());
    // Uploads are logged, so that pages read beside the writer; the log is made by a write.
    if (!run("PRAGMA journal_mode=WAL") || !run("UPDATE totals SET uploads = uploads WHERE id = 1")) return fail(q.lastError().text());
    if (!identify(file, fileId_[0]) || !identify(file + QStringLiteral("-wal"), fileId_[1]))
        return fail(QStringLiteral("%1 cannot be found after opening").arg(file));
    return true;
}

QString ScoreStore::missingFile() const
{
    // The log beside the file holds the newest uploads: without it they are lost at the next start.
    const QString files[2] = {file_, file_ + QStringLiteral("-wal")};
    for (int i = 0; i < 2; ++i) {
        quint64 now[2];
        if (!identify(files[i], now) || now[0] != fileId_[i][0] || now[1] != fileId_[i][1]) return files[i];
    }
    return QString();
}

bool ScoreStore::fileGone() const { return !missingFile().isEmpty(); }

QString ScoreStore::writeBack()
{
    QMutexLocker lock(&writeBackMutex_);
    // A connection opened now would see the path's new file (or make an empty one), not ours.
    const QString name = threadConnectionName();
    sqlite3* source = QSqlDatabase::contains(name) ? handleOf(QSqlDatabase::database(name, false)) : nullptr;
    if (!source) return QStringLiteral("no connection of this thread holds the file");
    const QString temp = file_ + QStringLiteral(".written-back");
    QFile::remove(temp);
    sqlite3* copy = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(temp).constData(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main");
        rc = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(copy);
        if (backup) sqlite3_backup_finish(backup);
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    const QString why = rc == SQLITE_OK ? QString() : QString::fromUtf8(sqlite3_errstr(rc));
    sqlite3_close(copy);
    if (!why.isEmpty()) {
        QFile::remove(temp);
        return why;
    }
    QFile written(temp);
    if (!written.open(QIODevice::ReadWrite) || ::fsync(written.handle()) != 0) return QStringLiteral("cannot sync ") + temp;
    written.close();
    // The logs beside the path belong to the lost file: the next start must not apply them.
    QFile::remove(file_ + QStringLiteral("-wal"));
    QFile::remove(file_ + QStringLiteral("-shm"));
    if (::rename(QFile::encodeName(temp).constData(), QFile::encodeName(file_).constData()) != 0) return QStringLiteral("cannot rename ") + temp;
    QFile folder(QFileInfo(file_).absolutePath());
    if (folder.open(QIODevice::ReadOnly)) ::fsync(folder.handle());
    return QString();
}

AddResult ScoreStore::add(const Upload& u)
{
    // Known damage: an upload answered stored might be lost with the file.
    if (damaged_) return AddResult::Damaged;
    // A file deleted or replaced under us would take every later upload with it.
    if (fileGone()) {
        qWarning("upload not stored: %s is gone", qPrintable(missingFile()));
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
        if (IsDamage(code)) {
            damaged_ = true;
            return AddResult::Damaged;
        }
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
        run(QStringLiteral("INSERT INTO child_best VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET location = excluded.location,"
                           " grade = excluded.grade, seconds = excluded.seconds, date = excluded.date WHERE excluded.seconds < child_best.seconds"),
            {text(u.name), text(u.kind), text(u.location), text(u.grade), u.seconds, text(u.date)});
        run(QStringLiteral("INSERT OR IGNORE INTO kinds VALUES (?)"), {text(u.kind)});
        run(QStringLiteral("INSERT OR IGNORE INTO locations VALUES (?)"), {text(u.location)});
        run(QStringLiteral("INSERT OR IGNORE INTO grades VALUES (?)"), {text(u.grade)});
        run(QStringLiteral("INSERT OR IGNORE INTO place_kinds VALUES (?, ?)"), {text(u.location), text(u.kind)});
        run(QStringLiteral("INSERT OR IGNORE INTO grade_kinds VALUES (?, ?)"), {text(u.grade), text(u.kind)});
        run(QStringLiteral("INSERT OR IGNORE INTO place_grade_kinds VALUES (?, ?, ?)"), {text(u.location), text(u.grade), text(u.kind)});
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
    // Committed into a file deleted meanwhile: written back before it is answered, or not answered stored.
    if (!failure.isValid() && fileGone()) {
        const QString why = writeBack();
        if (why.isEmpty()) return;
        qWarning("uploads not stored: %s is gone and cannot be written back: %s", qPrintable(missingFile()), qPrintable(why));
        for (Pending* p : batch) p->result = AddResult::FileGone;
        return;
    }
    if (!failure.isValid()) return;
    const AddResult why = classify(failure);
    q.exec(QStringLiteral("ROLLBACK"));
    for (Pending* p : batch) p->result = why;
}

sqlite3* ScoreStore::reader() const { return handleOf(QSqlDatabase::database(connectionName(), false)); }

QList<Upload> ScoreStore::latest(int count) const
{
    SqlRead q(reader(), &damaged_, "SELECT kind, seconds, name, location, grade, sex, date, code, received, sender FROM uploads ORDER BY id DESC LIMIT ?");
    q.bind(count);
    QList<Upload> out;
    while (q.next()) out.append(uploadFrom(q));
    return out;
}

QList<BestTime> ScoreStore::ranking(const QString& location, const QString& grade, int perKind, int firstKind, int kindCount, bool* more) const
{
    sqlite3* db = reader();
    // The page's kinds, and one more to know whether a next page has any.
    const char* kindsSql = location.isEmpty() && grade.isEmpty() ? "SELECT kind FROM kinds ORDER BY kind LIMIT ? OFFSET ?"
                         : grade.isEmpty()    ? "SELECT kind FROM place_kinds WHERE location = ? ORDER BY kind LIMIT ? OFFSET ?"
                         : location.isEmpty() ? "SELECT kind FROM grade_kinds WHERE grade = ? ORDER BY kind LIMIT ? OFFSET ?"
                                              : "SELECT kind FROM place_grade_kinds WHERE location = ? AND grade = ? ORDER BY kind LIMIT ? OFFSET ?";
    SqlRead k(db, &damaged_, kindsSql);
    if (!location.isEmpty()) k.bind(location);
    if (!grade.isEmpty()) k.bind(grade);
    k.bind(static_cast<qint64>(kindCount) + 1).bind(static_cast<qint64>(firstKind));
    QStringList kinds;
    while (k.next()) kinds.append(k.text(0));
    if (more) *more = kinds.size() > kindCount;
    if (kinds.size() > kindCount) kinds.removeLast();
    // Each kind's fastest children are the first entries of an index: no upload is read.
    // Everyone as fast as the last of perKind is on the page too (ties share a place), up to
    // a bound no real class reaches; the index is read no further than that.
    const char* rowsSql = location.isEmpty() && grade.isEmpty()
                            ? "SELECT kind, name, location, grade, seconds, date FROM best WHERE kind = ? ORDER BY seconds, name, location LIMIT ?"
                        : grade.isEmpty() ? "SELECT kind, name, location, grade, seconds, date FROM best WHERE kind = ? AND location = ?"
                                            " ORDER BY seconds, name LIMIT ?"
                        : location.isEmpty() ? "SELECT kind, name, location, grade, seconds, date FROM best_in_grade WHERE kind = ? AND grade = ?"
                                               " ORDER BY seconds, name, location LIMIT ?"
                                             : "SELECT kind, name, location, grade, seconds, date FROM best_in_grade WHERE kind = ? AND location = ?"
                                               " AND grade = ? ORDER BY seconds, name LIMIT ?";
    SqlRead q(db, &damaged_, rowsSql);
    QList<BestTime> out;
    for (const QString& kind : std::as_const(kinds)) {
        q.again();
        q.bind(kind);
        if (!location.isEmpty()) q.bind(location);
        if (!grade.isEmpty()) q.bind(grade);
        q.bind(static_cast<qint64>(perKind) * kTiesBound);
        qint64 last = 0;
        for (int n = 0; q.next(); ++n) {
            if (n >= perKind && q.number(4) > last) break;
            last = q.number(4);
            out.append(bestFrom(q));
        }
    }
    return out;
}

namespace {
// A child's newest uploads by the index on (name, id), read backwards; its best times from
// the kept ones: a child's many uploads are not read again.
const char* resultsSql(const QString& location)
{
    return location.isEmpty() ? "SELECT kind, seconds, name, location, grade, sex, date, code, received, sender FROM uploads"
                                " INDEXED BY uploads_by_name_shown WHERE name = ? ORDER BY id DESC LIMIT ?"
                              : "SELECT kind, seconds, name, location, grade, sex, date, code, received, sender FROM uploads WHERE name = ?"
                                " AND location = ? ORDER BY id DESC LIMIT ?";
}
const char* resultRowsSql(const QString& location)
{
    return location.isEmpty() ? "SELECT kind, seconds, date FROM uploads INDEXED BY uploads_by_name_shown WHERE name = ? ORDER BY id DESC LIMIT ?"
                              : "SELECT kind, seconds, date FROM uploads WHERE name = ? AND location = ? ORDER BY id DESC LIMIT ?";
}
const char* bestSql(const QString& location)
{
    return location.isEmpty() ? "SELECT kind, name, location, grade, seconds, date FROM child_best WHERE name = ? ORDER BY kind"
                              : "SELECT kind, name, location, grade, seconds, date FROM best WHERE name = ? AND location = ? ORDER BY kind";
}
} // namespace

QList<Upload> ScoreStore::resultsOf(const QString& name, const QString& location, int count) const
{
    SqlRead q(reader(), &damaged_, resultsSql(location));
    q.bind(name);
    if (!location.isEmpty()) q.bind(location);
    q.bind(count);
    QList<Upload> out;
    while (q.next()) out.append(uploadFrom(q));
    return out;
}

QList<BestTime> ScoreStore::bestOf(const QString& name, const QString& location) const
{
    SqlRead q(reader(), &damaged_, bestSql(location));
    q.bind(name);
    if (!location.isEmpty()) q.bind(location);
    QList<BestTime> out;
    while (q.next()) out.append(bestFrom(q));
    return out;
}

void ScoreStore::resultRowsOf(const QString& name, const QString& location, int count, const std::function<void(const ChildRow&)>& each) const
{
    SqlRead q(reader(), &damaged_, resultRowsSql(location));
    q.bind(name);
    if (!location.isEmpty()) q.bind(location);
    q.bind(count);
    while (q.next()) each({q.bytes(0), q.number(1), q.bytes(2)});
}

void ScoreStore::bestRowsOf(const QString& name, const QString& location, const std::function<void(const ChildRow&)>& each) const
{
    SqlRead q(reader(), &damaged_, bestSql(location));
    q.bind(name);
    if (!location.isEmpty()) q.bind(location);
    while (q.next()) each({q.bytes(0), q.number(4), q.bytes(5)});
}

void ScoreStore::bestRowOf(const QString& name, const QString& location, const QString& kind,
                           const std::function<void(const ChildRow&)>& each) const
{
    SqlRead q(reader(), &damaged_, location.isEmpty() ? "SELECT kind, seconds, date FROM child_best WHERE name = ? AND kind = ?"
                                           : "SELECT kind, seconds, date FROM best WHERE name = ? AND location = ? AND kind = ?");
    q.bind(name);
    if (!location.isEmpty()) q.bind(location);
    q.bind(kind);
    while (q.next()) each({q.bytes(0), q.number(1), q.bytes(2)});
}

qint64 ScoreStore::count() const
{
    SqlRead q(reader(), &damaged_, "SELECT uploads FROM totals WHERE id = 1");
    return q.next() ? q.number(0) : 0;
}

QStringList ScoreStore::distinct(const QString& column) const
{
    QStringList out;
    // Only our own table names reach the statement text.
    const char* sql = column == QLatin1String("location") ? "SELECT location FROM locations ORDER BY location"
                    : column == QLatin1String("grade")    ? "SELECT grade FROM grades ORDER BY grade"
                                                          : nullptr;
    if (!sql) return out;
    SqlRead q(reader(), &damaged_, sql);
    while (q.next()) out.append(q.text(0));
    return out;
}

} // namespace site
