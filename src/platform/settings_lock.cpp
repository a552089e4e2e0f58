#include "platform/settings_lock.h"

#include "base/safe_file.h"
#include "platform/platform_log.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

void (*SettingsLock::beforeLocking)() = nullptr;

namespace {
// The names a lock may take, one after the other when something else stands in the place.
constexpr int kNames = 3;

QByteArray native(const QString& path) { return QFile::encodeName(path); }

QString nameAt(const QString& path, int i) { return i == 0 ? path : path + QLatin1Char('-') + QString::number(i + 1); }

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_ino == b.st_ino && a.st_dev == b.st_dev; }

enum class Try { Locked, Held, Again, Foreign, Impossible };

Try tryName(const QString& name, int& fd, bool& writable)
{
    const QByteArray n = native(name);
    struct stat st{};
    if (::lstat(n.constData(), &st) == 0 && !S_ISREG(st.st_mode)) return Try::Foreign;
    // Non-blocking: a pipe put there meanwhile never holds the open.
    int f = ::open(n.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    writable = f >= 0;
    // Another user's lock file still locks: flock needs no write permission.
    if (f < 0 && errno == EACCES) f = ::open(n.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (f < 0) return (errno == ELOOP || errno == EISDIR || errno == ENXIO) ? Try::Foreign : Try::Impossible;
    if (::fstat(f, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(f);
        return Try::Foreign;
    }
    if (SettingsLock::beforeLocking) SettingsLock::beforeLocking();
    if (::flock(f, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(f);
        return err == EWOULDBLOCK ? Try::Held : Try::Impossible;
    }
    // Its holder may have let it go and removed it between the open and the lock: the
    // lock is on the file the name now stands for, or on none.
    struct stat named{};
    if (::lstat(n.constData(), &named) != 0 || !sameFile(st, named)) {
        ::close(f);
        return Try::Again;
    }
    fd = f;
    return Try::Locked;
}

// The holder wrote its process number in the file; it is stopped when the system says so.
// A holder that cannot be told (another machine, no number yet) counts as working.
bool holderStopped(const QString& name)
{
    // Read as any small regular file: whatever took its place meanwhile never holds this up.
    const std::optional<QByteArray> text = safefile::read(name, 64, false);
    if (!text) return false;
    bool ok = false;
    const qint64 pid = text->split('\n').value(0).toLongLong(&ok);
    if (!ok || pid <= 0) return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray line = stat.read(1024);
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0 || close + 2 >= line.size()) return false;
    const char state = line.at(close + 2);
    return state == 'T' || state == 't';
}
} // namespace

SettingsLock::SettingsLock(const QString& path, Wait wait, Patience patience)
{
    QElapsedTimer clock;
    clock.start();
    qint64 stoppedSince = -1, nextLook = 0;
    for (int i = 0;;) {
        const QString name = nameAt(path, i);
        bool writable = false;
        switch (tryName(name, fd_, writable)) {
        case Try::Locked: {
            held_ = name;
            state_ = Locked;
            // Who holds it, for the copies that wait.
            const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
            if (writable && ::ftruncate(fd_, 0) == 0) (void)!::pwrite(fd_, pid.constData(), size_t(pid.size()), 0);
            return;
        }
        case Try::Again: continue;
        case Try::Foreign:
            if (++i < kNames) continue;
            qCWarning(lcPlatform, "no lock can be taken beside %s: other things stand in the places", qUtf8Printable(path));
            return;
        case Try::Impossible: return;
        case Try::Held: break;
        }
        if (wait == Wait::No) {
            state_ = Busy;
            return;
        }
        const qint64 elapsed = clock.elapsed();
        if (elapsed >= nextLook) {
            nextLook = elapsed + 100;
            if (!holderStopped(name)) stoppedSince = -1;
            else if (stoppedSince < 0) stoppedSince = elapsed;
        }
        if (elapsed >= patience.longestMs || (stoppedSince >= 0 && elapsed - stoppedSince >= patience.stoppedMs)) {
            state_ = Busy;
            return;
        }
        // Short, uneven waits: under contention every copy keeps its chance, none backs
        // off for seconds while the others take turns.
        ::usleep(useconds_t(1000 + QRandomGenerator::global()->bounded(7000)));
    }
}

SettingsLock::~SettingsLock()
{
    if (fd_ < 0) return;
    // Removed while still held, and only if the name still stands for this file: a copy
    // that opened it meanwhile finds it gone and takes a new one.
    struct stat opened{}, named{};
    if (::fstat(fd_, &opened) == 0 && ::lstat(native(held_).constData(), &named) == 0 && sameFile(opened, named))
        ::unlink(native(held_).constData());
    ::close(fd_);
}
