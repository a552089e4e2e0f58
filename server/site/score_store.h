#pragma once
// The uploaded results, kept in one SQLite file. Safe to use from many threads at once:
// each thread gets its own connection, so reads run beside the one writer (WAL).
#include <QByteArrayView>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QWaitCondition>
#include <atomic>
#include <functional>
#include <vector>

struct sqlite3;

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

// One row of a child's page with its text as the file keeps it (UTF-8), valid while it is
// handed over: a page of thousands of rows is made without converting or copying each value.
struct ChildRow {
    QByteArrayView kind;
    qint64 seconds = 0;
    QByteArrayView date;
};

// Why an upload was not stored, when it was not.
enum class AddResult { Stored, Busy, DiskFull, FileGone, Damaged };

class ScoreStore {
public:
    ScoreStore();
    ~ScoreStore();
    ScoreStore(const ScoreStore&) = delete;
    ScoreStore& operator=(const ScoreStore&) = delete;

    // Opens or creates the file and checks that it is whole (a file up to kCheckedAtOpen; a
    // bigger one is left to check()) and writable; false and a reason when it is not.
    // progress hears of each long step before it starts.
    bool open(const QString& file, QString* error = nullptr, const std::function<void(const QString&)>& progress = {});
    // Reads the whole file for damage: empty when whole, else what is wrong. Slow on a big file.
    QString check() const;
    // Damage found by check() or met by any read or write: uploads are refused from then on.
    bool damaged() const { return damaged_; }
    static constexpr qint64 kCheckedAtOpen = 256LL << 20;
    static constexpr int kTiesBound = 10;
    // The file or its log (-wal) when either was deleted or replaced since open; empty while both stand.
    QString missingFile() const;
    // After missingFile(): writes what this thread's open connection still reads (every
    // stored upload) to a new file at the file's path. Needs a connection this thread opened
    // before the loss (the one that opened the store, or an upload's). Empty when done, else why not.
    QString writeBack();
    AddResult add(const Upload& upload);
    // Newest first.
    QList<Upload> latest(int count) const;
    // Each child's best time per kind, fastest first within a kind (equal times by name, in
    // byte order), perKind children a kind and those as fast as the last of them (at most
    // perKind * kTiesBound); empty filters match all. Only the kinds that have rows count, in order: the
    // page holds kinds firstKind .. firstKind+kindCount-1; *more says whether any follow.
    QList<BestTime> ranking(const QString& location, const QString& grade, int perKind, int firstKind = 0, int kindCount = 1 << 30,
                            bool* more = nullptr) const;
    QList<Upload> resultsOf(const QString& name, const QString& location, int count) const;
    // A child's best time per kind (across every place when location is empty), by kind.
    QList<BestTime> bestOf(const QString& name, const QString& location) const;
    // resultsOf and bestOf for the child's page, each row handed to `each` in turn.
    void resultRowsOf(const QString& name, const QString& location, int count, const std::function<void(const ChildRow&)>& each) const;
    void bestRowsOf(const QString& name, const QString& location, const std::function<void(const ChildRow&)>& each) const;
    // bestRowsOf of one kind: its row, or none.
    void bestRowOf(const QString& name, const QString& location, const QString& kind, const std::function<void(const ChildRow&)>& each) const;
    qint64 count() const;
    // The distinct values stored in one column ("location" or "grade"), sorted.
    QStringList distinct(const QString& column) const;

private:
    struct Pending {
        const Upload* upload;
        AddResult result = AddResult::Busy;
        bool done = false;
    };
    QString threadConnectionName() const; // whether or not it is open
    QString connectionName() const;      // opened on first use
    sqlite3* reader() const; // the thread's connection
    bool fileGone() const;
    void write(const std::vector<Pending*>& batch);

    QString connection_, file_;
    quint64 fileId_[2][2] = {}; // device and inode of the file and its log at open
    mutable QMutex mutex_;
    QMutex writeBackMutex_;
    QMutex queueMutex_;
    QWaitCondition queueDone_;
    std::vector<Pending*> queue_;
    bool writing_ = false;
    mutable QStringList connections_;
    mutable std::atomic<bool> damaged_{false};
};

} // namespace site
