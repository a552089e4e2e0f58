#include "base/safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace safefile {

namespace {

int sysOpen(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t sysWrite(int fd, const void* buf, size_t n) { return ::write(fd, buf, n); }
int sysFsync(int fd) { return ::fsync(fd); }
int sysRename(const char* from, const char* to) { return ::rename(from, to); }
int sysRenameNoReplace(const char* from, const char* to)
{
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // A file system without the flag: a hard link is created only where no name is.
    if (::link(from, to) != 0) return -1;
    ::unlink(from);
    return 0;
}

QByteArray nativePath(const QString& path) { return QFile::encodeName(path); }

// Writes all bytes, retrying short writes; false with errno set on the first failure.
bool writeAll(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = calls().write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

// The temporary files' own mark: a user's "help.htm.backup" or "HELP.HTM.Copy01" never has it.
const QString kTemporaryMark = QStringLiteral(".tavorin-save-");

QByteArray randomSuffix()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray suffix(6, 'x');
    for (char& c : suffix) c = letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return suffix;
}

// Opens a new temporary file "PATH.tavorin-save-XXXXXX" beside path; -1 with errno set.
int openTemporary(const QString& path, QByteArray& tmpName)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        tmpName = nativePath(path + kTemporaryMark) + randomSuffix();
        const int fd = calls().open(tmpName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// A file with no name yet in path's folder, locked before anyone can see it; -1 with errno
// set when the file system makes none (the caller then names it at once).
int openUnnamed(const QString& path)
{
    const int fd = calls().open(nativePath(QFileInfo(path).absolutePath()).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0) ::flock(fd, LOCK_EX);
    return fd;
}

// Gives the unnamed file its temporary name; false with errno set.
bool nameUnnamed(int fd, const QString& path, QByteArray& tmpName)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        tmpName = nativePath(path + kTemporaryMark) + randomSuffix();
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, tmpName.constData(), AT_SYMLINK_FOLLOW) == 0) return true;
        if (errno != EEXIST) return false;
    }
    errno = EEXIST;
    return false;
}

// Syncs the folder holding path so the rename itself survives a power cut; the error of a
// sync that failed, 0 when it succeeded or the file system cannot sync folders at all.
int syncFolder(const QString& path)
{
    const int dfd = ::open(nativePath(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return 0;
    const int err = calls().fsync(dfd) == 0 ? 0 : errno;
    ::close(dfd);
    return (err == EINVAL || err == EOPNOTSUPP || err == EBADF || err == EROFS) ? 0 : err;
}

// Writes bytes to a synced temporary file beside path and hands it to place(); the
// temporary file is removed on any failure. The file is locked while the save runs.
template <typename Place>
Failure saveThrough(const QString& path, const QByteArray& bytes, Place place)
{
    QByteArray tmp;
    int fd = openUnnamed(path);
    const bool unnamed = fd >= 0;
    if (!unnamed) {
        // A file system without unnamed files: locked a moment after it is named.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return failureOf(errno);
        fd = openTemporary(path, tmp);
        if (fd < 0) return failureOf(errno);
        ::flock(fd, LOCK_EX);
    }
    // An existing file keeps its permissions.
    struct stat old{};
    if (::lstat(nativePath(path).constData(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);
    int err = 0;
    if (!writeAll(fd, bytes) || calls().fsync(fd) != 0) err = errno;
    if (err == 0 && unnamed && !nameUnnamed(fd, path, tmp)) err = errno;
    if (err == 0 && place(tmp.constData(), nativePath(path).constData()) != 0) err = errno;
    // Closed only once it is placed or removed: until then the lock says a save is running.
    if (err != 0 && !tmp.isEmpty()) ::unlink(tmp.constData());
    const bool closed = ::close(fd) == 0;
    if (err != 0) return failureOf(err);
    // The new file is in place, but may not outlast a power cut: the user is told.
    return syncFolder(path) == 0 && closed ? Failure::None : Failure::Unsynced;
}

} // namespace

Failure failureOf(int err)
{
    switch (err) {
    case 0: return Failure::None;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return Failure::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS: return Failure::NoPermission;
    case EEXIST: return Failure::Exists;
    default: return Failure::Other;
    }
}

Calls systemCalls() { return Calls{sysOpen, sysWrite, sysFsync, sysRename, sysRenameNoReplace}; }

Calls& calls()
{
    static Calls current = systemCalls();
    return current;
}

Failure replace(const QString& path, const QByteArray& bytes)
{
    // rename() replaces a link itself, never its target.
    return saveThrough(path, bytes, [](const char* from, const char* to) { return calls().rename(from, to); });
}

Failure createNew(const QString& path, const QByteArray& bytes)
{
    return saveThrough(path, bytes, [](const char* from, const char* to) { return calls().renameNoReplace(from, to); });
}

Contents readFile(const QString& path, qint64 cap, bool followLinks)
{
    // Non-blocking: opening a pipe with no writer returns at once instead of waiting.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW);
    const int fd = ::open(nativePath(path).constData(), flags);
    if (fd < 0) return {(errno == ENOENT || errno == ENOTDIR) ? Contents::Missing : Contents::Unreadable, {}};
    struct stat st{};
    Contents out{Contents::Unreadable, {}};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= cap) {
        QByteArray bytes;
        bytes.resize(qsizetype(st.st_size));
        qint64 got = 0;
        bool ok = true;
        // The file may change while it is read: never more than cap bytes.
        for (;;) {
            if (got == bytes.size()) {
                if (got >= cap + 1) break;
                bytes.resize(qsizetype(std::min<qint64>(cap + 1, got + 65536)));
            }
            const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
            if (n < 0) {
                if (errno == EINTR) continue;
                ok = false;
                break;
            }
            if (n == 0) break;
            got += n;
        }
        if (ok && got <= cap) {
            bytes.resize(qsizetype(got));
            out = {Contents::Read, std::move(bytes)};
        }
    }
    ::close(fd);
    return out;
}

std::optional<QByteArray> read(const QString& path, qint64 cap, bool followLinks)
{
    Contents c = readFile(path, cap, followLinks);
    if (c.status != Contents::Read) return std::nullopt;
    return std::move(c.bytes);
}

Failure makeFolders(const QString& folder)
{
    const QString absolute = QFileInfo(folder).absoluteFilePath();
    struct stat st{};
    if (::stat(nativePath(absolute).constData(), &st) == 0) return S_ISDIR(st.st_mode) ? Failure::None : failureOf(ENOTDIR);
    const QString parent = QFileInfo(absolute).absolutePath();
    if (parent != absolute) {
        const Failure above = makeFolders(parent);
        if (above != Failure::None) return above;
    }
    if (::mkdir(nativePath(absolute).constData(), 0777) == 0 || errno == EEXIST) return Failure::None;
    return failureOf(errno);
}

namespace {
// A temporary file is a leftover when no writer holds its lock; it is removed while this
// holds the lock, so a writer that opens it meanwhile finds its place gone.
bool removeIfLeftOver(const QString& path)
{
    const QByteArray name = nativePath(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    bool removed = false;
    struct stat opened{}, named{};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::lstat(name.constData(), &named) == 0
        && opened.st_ino == named.st_ino && opened.st_dev == named.st_dev)
        removed = ::unlink(name.constData()) == 0;
    ::close(fd);
    return removed;
}

int removeMatching(const QString& folder, const QRegularExpression& pattern)
{
    const QDir dir(folder);
    int removed = 0;
    for (const QFileInfo& fi : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (!pattern.match(fi.fileName()).hasMatch() || fi.isSymLink()) continue;
        if (removeIfLeftOver(fi.absoluteFilePath())) ++removed;
    }
    return removed;
}
} // namespace

int removeStaleTemporaries(const QString& folder, const QStringList& names)
{
    QStringList escaped;
    for (const QString& n : names) escaped << QRegularExpression::escape(n);
    const QRegularExpression pattern(QStringLiteral("^(?:") + escaped.join(QLatin1Char('|')) + QStringLiteral(")")
                                         + QRegularExpression::escape(kTemporaryMark) + QStringLiteral("[A-Za-z0-9]{6}$"),
                                     QRegularExpression::CaseInsensitiveOption);
    return removeMatching(folder, pattern);
}

int removeStaleRecordTemporaries(const QString& folder)
{
    static const QRegularExpression pattern(QStringLiteral("\\.htm") + QRegularExpression::escape(kTemporaryMark) + QStringLiteral("[A-Za-z0-9]{6}$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return removeMatching(folder, pattern);
}

bool folderWritable(const QString& folder)
{
    QByteArray probe;
    const int fd = openTemporary(QDir(folder).filePath(QStringLiteral(".tavorin-probe")), probe);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.constData());
    return true;
}

} // namespace safefile
