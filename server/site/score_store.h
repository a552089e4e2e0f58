#pragma once
// The uploaded results, kept in one SQLite file. Used from one thread: the one that opened it.
#include <QList>
#include <QString>
#include <QStringList>

namespace site {

struct Upload {
    QString kind;      // exercise kind and problem count, as the program sends it
    qint64 seconds = 0;
    QString name, location, grade, sex, date, code;
    QString received;  // ISO date and time the server stored it
    QString sender;    // the sender's address
};

struct BestTime {
    QString kind, name, location, grade;
    qint64 seconds = 0;
    QString date;
};

class ScoreStore {
public:
    ScoreStore();
    ~ScoreStore();
    ScoreStore(const ScoreStore&) = delete;
    ScoreStore& operator=(const ScoreStore&) = delete;

    // Opens or creates the file; false and a reason when it cannot.
    bool open(const QString& file, QString* error = nullptr);
    bool add(const Upload& upload);
    // Newest first.
    QList<Upload> latest(int count) const;
    // Each child's best time per kind, fastest first within a kind; empty filters match all.
    QList<BestTime> ranking(const QString& location, const QString& grade, int perKind) const;
    QList<Upload> resultsOf(const QString& name, const QString& location, int count) const;
    QList<BestTime> bestOf(const QString& name, const QString& location) const;
    qint64 count() const;
    // The distinct values stored in one column ("location" or "grade"), sorted.
    QStringList distinct(const QString& column) const;

private:
    QString connection_;
};

} // namespace site
