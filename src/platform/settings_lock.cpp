#include "platform/settings_lock.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A lock holds a few short lines: its owner's process, program and machine.
constexpr off_t kLockFileMax = 4096;

QByteArray native(const QString& path) { return QFile::encodeName(path); }

bool lstatOf(const QString& path, struct stat& st) { return ::lstat(native(path).constData(), &st) == 0; }

// Not a lock any copy of the program makes: those are small regular files. Reading one
// would wait on a pipe for ever or read a device without end.
bool foreign(const struct stat& st) { return !S_ISREG(st.st_mode) || st.st_size > kLockFileMax; }

void removeAt(const QString& path, const struct stat& st)
{
    // A folder goes only when empty: what the user keeps in it stays.
    if (S_ISDIR(st.st_mode)) ::rmdir(native(path).constData());
    else ::unlink(native(path).constData());
}

qint64 ageMs(const struct stat& st)
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return (qint64(now.tv_sec) - st.st_mtim.tv_sec) * 1000 + (now.tv_nsec - st.st_mtim.tv_nsec) / 1000000;
}

// Removals happen only under the guard that QLockFile itself takes before removing a
// stale lock, and after looking again: a live lock that took the place meanwhile stays.
struct Guard {
    explicit Guard(const QString& lockPath) : lock(lockPath + QStringLiteral(".rmlock"))
    {
        // The guard's own place is cleared the same way, with no guard of its own.
        struct stat st{};
        if (lstatOf(lock.fileName(), st) && foreign(st)) removeAt(lock.fileName(), st);
        taken = lock.tryLock(0);
    }
    QLockFile lock;
    bool taken = false;
};

void clearForeign(const QString& path)
{
    struct stat st{};
    if (!lstatOf(path, st) || !foreign(st)) return;
    Guard guard(path);
    if (guard.taken && lstatOf(path, st) && foreign(st)) removeAt(path, st);
}

// The lock's owner has ended: its process is not running on this machine, or nothing was
// ever written in it and it is older than any lock being made.
bool ownerGone(const QString& path, const QLockFile& lock)
{
    qint64 pid = 0;
    QString host, app;
    if (lock.getLockInfo(&pid, &host, &app)) {
        if (!host.isEmpty() && host != QSysInfo::machineHostName()) return false;
        return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
    }
    struct stat st{};
    return lstatOf(path, st) && ageMs(st) > SettingsLock::kOwnerlessMs;
}

enum class Removal { Removed, Held, Impossible };

// Removes a lock whose owner is gone. A live owner holds a lock on the file itself
// (flock, as QLockFile takes it), so a lock still held is never removed.
Removal removeGone(const QString& path, const QLockFile& lock)
{
    Guard guard(path);
    if (!guard.taken) return Removal::Held;
    if (!ownerGone(path, lock)) return Removal::Held;
    const int fd = ::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? Removal::Removed : Removal::Impossible;
    Removal result = Removal::Held;
    struct stat opened{}, named{};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && lstatOf(path, named) && opened.st_ino == named.st_ino
        && opened.st_dev == named.st_dev)
        result = ::unlink(native(path).constData()) == 0 ? Removal::Removed : Removal::Impossible;
    ::close(fd);
    return result;
}
} // namespace

SettingsLock::SettingsLock(const QString& path, int waitMs) : lock_(path)
{
    // Age alone never makes a lock stale: a copy may be slow, never robbed.
    lock_.setStaleLockTime(0);
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        clearForeign(path);
        if (lock_.tryLock(0)) {
            state_ = Locked;
            return;
        }
        if (lock_.error() != QLockFile::LockFailedError) return;
        struct stat st{};
        // A folder with files in it: no lock can be made here.
        if (lstatOf(path, st) && foreign(st)) return;
        if (ownerGone(path, lock_)) {
            const Removal r = removeGone(path, lock_);
            if (r == Removal::Removed) continue;
            if (r == Removal::Impossible) return;
        }
        if (clock.elapsed() >= waitMs) {
            state_ = Busy;
            return;
        }
        // Short, uneven waits: under contention every copy keeps its chance, none backs
        // off for seconds while the others take turns.
        QThread::usleep(1000 + QRandomGenerator::global()->bounded(7000));
    }
}
