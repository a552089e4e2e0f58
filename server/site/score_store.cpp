#include "site/score_store.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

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
} // namespace

ScoreStore::ScoreStore() : connection_(QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

ScoreStore::~ScoreStore()
{
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        if (db.isValid()) db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

bool ScoreStore::open(const QString& file, QString* error)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(file);
    // Other servers may share the file: wait for their writes instead of failing.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    if (!db.open()) {
        if (error) *error = db.lastError().text();
        return false;
    }
    QSqlQuery q(db);
    const char* const setup[] = {
        "PRAGMA journal_mode=WAL",
        "PRAGMA synchronous=NORMAL",
        "CREATE TABLE IF NOT EXISTS uploads (id INTEGER PRIMARY KEY, kind TEXT NOT NULL, seconds INTEGER NOT NULL,"
        " name TEXT NOT NULL, location TEXT NOT NULL, grade TEXT NOT NULL, sex TEXT NOT NULL, date TEXT NOT NULL,"
        " code TEXT NOT NULL, received TEXT NOT NULL, sender TEXT NOT NULL)",
        "CREATE INDEX IF NOT EXISTS uploads_by_child ON uploads (name, location)",
        "CREATE INDEX IF NOT EXISTS uploads_by_kind ON uploads (kind, seconds)",
    };
    for (const char* sql : setup) {
        if (!q.exec(QString::fromLatin1(sql))) {
            if (error) *error = q.lastError().text();
            return false;
        }
    }
    return true;
}

bool ScoreStore::add(const Upload& u)
{
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.prepare(QStringLiteral("INSERT INTO uploads (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(QLatin1String(kColumns)));
    for (const QVariant& v : {QVariant(text(u.kind)), QVariant(u.seconds), QVariant(text(u.name)), QVariant(text(u.location)),
                              QVariant(text(u.grade)), QVariant(text(u.sex)), QVariant(text(u.date)), QVariant(text(u.code)),
                              QVariant(text(u.received)), QVariant(text(u.sender))})
        q.addBindValue(v);
    const bool ok = q.exec();
    if (!ok) qWarning("upload not stored: %s", qPrintable(q.lastError().text()));
    return ok;
}

QList<Upload> ScoreStore::latest(int count) const
{
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.prepare(QStringLiteral("SELECT %1 FROM uploads ORDER BY id DESC LIMIT ?").arg(QLatin1String(kColumns)));
    q.addBindValue(count);
    QList<Upload> out;
    if (q.exec())
        while (q.next()) out.append(uploadFrom(q));
    return out;
}

QList<BestTime> ScoreStore::ranking(const QString& location, const QString& grade, int perKind) const
{
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.prepare(QStringLiteral(
        "SELECT kind, name, location, grade, MIN(seconds), date FROM uploads"
        " WHERE (? = '' OR location = ?) AND (? = '' OR grade = ?)"
        " GROUP BY kind, name, location ORDER BY kind, MIN(seconds), name"));
    q.addBindValue(text(location));
    q.addBindValue(text(location));
    q.addBindValue(text(grade));
    q.addBindValue(text(grade));
    QList<BestTime> out;
    QString kind;
    int inKind = 0;
    if (q.exec()) {
        while (q.next()) {
            BestTime b = bestFrom(q);
            if (b.kind != kind) kind = b.kind, inKind = 0;
            if (inKind++ < perKind) out.append(b);
        }
    }
    return out;
}

QList<Upload> ScoreStore::resultsOf(const QString& name, const QString& location, int count) const
{
    QSqlQuery q(QSqlDatabase::database(connection_, false));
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
    QSqlQuery q(QSqlDatabase::database(connection_, false));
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
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    if (q.exec(QStringLiteral("SELECT COUNT(*) FROM uploads")) && q.next()) return q.value(0).toLongLong();
    return 0;
}

QStringList ScoreStore::distinct(const QString& column) const
{
    QStringList out;
    // Only our own column names reach the statement text.
    if (column != QLatin1String("location") && column != QLatin1String("grade")) return out;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    if (q.exec(QStringLiteral("SELECT DISTINCT %1 FROM uploads ORDER BY %1 LIMIT 200").arg(column)))
        while (q.next()) out.append(q.value(0).toString());
    return out;
}

} // namespace site
