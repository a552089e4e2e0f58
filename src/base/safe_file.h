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
// Busy: another copy of the program kept the file locked and stopped working on it.
// Unencodable: the text holds characters the file's code page lacks (an emoji).
// Unsynced: not a failure to save: the new file is in place, but the folder's sync failed,
// so a power cut may still take it.
enum class Failure { None, DiskFull, NoPermission, Exists, Other, Unreadable, Busy, Unencodable, Unsynced };

Failure failureOf(int err);
// The new file is in place (perhaps not yet synced).
inline bool saved(Failure f) { return f == Failure::None || f == Failure::Unsynced; }

// Makes folder and the folders above it; a folder that cannot be made says why.
Failure makeFolders(const QString& folder);

// Replaces path with bytes: a temporary file beside it ("PATH.tavorin-save-XXXXXX") is
// written, synced and renamed over it, then the folder is synced. A link at path is
// replaced, never written through. The writer holds a lock (flock) on the temporary file
// from before it has a name, so a clean-up can tell a save in progress from a leftover. On
// any failure the temporary file is removed and the old file kept (Failure::Unsynced: only
// the folder's sync failed, the new file is in place).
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
// "NAME.backup" stays) for the given names in folder: only those no writer holds locked,
// whatever their age (another copy of the program may be saving, slowly or with its
// clock behind). Returns how many.
int removeStaleTemporaries(const QString& folder, const QStringList& names);
// Removes the leftovers of record saves ("*.htm.tavorin-save-XXXXXX") in a records folder.
int removeStaleRecordTemporaries(const QString& folder);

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
