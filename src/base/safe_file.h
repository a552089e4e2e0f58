#pragma once
// Saves that either replace a file whole or leave the old one, and reads that only take
// regular files of a bounded size. Both never follow a link or wait on a pipe.
#include <QByteArray>
#include <QString>
#include <optional>
#include <sys/types.h>

namespace safefile {

// Why a save did not happen, as the user is told.
// Unreadable: the file is there but cannot be read, so a save would replace what it holds.
// Busy: another copy of the program kept the file locked for far longer than a save takes.
enum class Failure { None, DiskFull, NoPermission, Exists, Other, Unreadable, Busy };

Failure failureOf(int err);

// Replaces path with bytes: a temporary file beside it ("PATH.tavorin-save-XXXXXX") is
// written, synced and renamed over it, then the folder is synced. A link at path is
// replaced, never written through. On any failure the temporary file is removed and the
// old file kept, except when only the folder's sync failed: the new file is in place then,
// though a power cut may take it.
Failure replace(const QString& path, const QByteArray& bytes);

// Creates path with bytes, whole, only if no file of that name exists (Failure::Exists then).
Failure createNew(const QString& path, const QByteArray& bytes);

// What a read found: the bytes, no file at all, or something that is there but cannot be
// read (no permission, an I/O error, a pipe, a device, a folder, larger than the cap).
struct Contents {
    enum Status { Read, Missing, Unreadable } status = Missing;
    QByteArray bytes;
};
// The bytes of a regular file of at most cap bytes. followLinks false also refuses a link.
Contents readFile(const QString& path, qint64 cap, bool followLinks = true);
// The same, with nullopt for anything but a file that was read.
std::optional<QByteArray> read(const QString& path, qint64 cap, bool followLinks = true);

// Removes the leftovers of saves that never finished ("NAME.tavorin-save-XXXXXX", the
// temporary files of replace() and createNew(), by that exact form only: a user's own
// "NAME.backup" stays) for the given names in folder, when older than minAgeSeconds (a
// save of another copy of the program may be running). Returns how many.
int removeStaleTemporaries(const QString& folder, const QStringList& names, int minAgeSeconds);
// Removes the leftovers of record saves ("*.htm.tavorin-save-XXXXXX") in a records folder.
int removeStaleRecordTemporaries(const QString& folder, int minAgeSeconds);

// True when a file can be created in folder (tried, not guessed from permission bits).
bool folderWritable(const QString& folder);

// The system calls the saves make, replaceable by tests to inject faults.
struct Calls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*write)(int fd, const void* buf, size_t n);
    int (*fsync)(int fd);
    int (*rename)(const char* from, const char* to);
    int (*renameNoReplace)(const char* from, const char* to);
};
Calls& calls();
Calls systemCalls();

} // namespace safefile
