#include "platform/settings_store.h"

#include "platform/ini_text.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

namespace {
// A settings file larger than this is damaged: no run ever writes one.
constexpr qint64 kSettingsCap = 16 * 1024 * 1024;
constexpr int kLockWaitMs = 10000;

// A lock with no owner written in it (a run killed while taking it) or one whose owner
// is gone is taken over at once; a live writer's lock is left alone.
void takeOverStaleLock(const QString& lockPath)
{
    if (!QFileInfo::exists(lockPath)) return;
    QLockFile lock(lockPath);
    qint64 pid = 0;
    QString host, app;
    if (!lock.getLockInfo(&pid, &host, &app)) {
        lock.removeStaleLockFile();
        return;
    }
    // A dead owner on this machine: tryLock judges that and clears the lock.
    if (lock.tryLock(0)) lock.unlock();
}

QString userSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/tavrn/tavrn.ini");
}
} // namespace

SettingsStore::SettingsStore(const QString& iniPath)
    : path_(iniPath.isEmpty() ? userSettingsPath() : iniPath), ini_(std::make_unique<IniText>())
{
    reread();
}

SettingsStore::~SettingsStore() = default;

void SettingsStore::reread()
{
    // Only a regular file is read: a pipe or device in its place counts as no settings.
    ini_->parse(safefile::read(path_, kSettingsCap).value_or(QByteArray()));
}

void SettingsStore::setFileName(const QString& path)
{
    path_ = path;
    reread();
}

QString SettingsStore::setting(const QString& section, const QString& key, const QString& fallback) const
{
    return ini_->value(section, key).value_or(fallback);
}

safefile::Failure SettingsStore::saveSetting(const QString& section, const QString& key, const QString& value)
{
    return saveSettings(section, {{key, value}});
}

safefile::Failure SettingsStore::saveSettings(const QString& section, const Values& values)
{
    return update(section, [&values](const SettingsStore&) { return values; });
}

safefile::Failure SettingsStore::update(const QString& section, const std::function<Values(const SettingsStore&)>& change)
{
    QDir().mkpath(QFileInfo(path_).absolutePath());
    const QString lockPath = path_ + QStringLiteral(".lock");
    takeOverStaleLock(lockPath);
    QLockFile lock(lockPath);
    // A lock that cannot even be made (no room, no permission) is no reason to skip the
    // save: the save itself finds out and says why.
    const bool locked = lock.tryLock(kLockWaitMs);
    if (!locked && lock.error() == QLockFile::LockFailedError) return safefile::Failure::Other;
    // What other copies of the program saved meanwhile is kept.
    reread();
    for (const auto& [key, value] : change(*this)) ini_->setValue(section, key, value);
    const safefile::Failure failure = safefile::replace(path_, ini_->text());
    // What is held is what the file holds: a value that was not saved is not shown either.
    if (failure != safefile::Failure::None) reread();
    return failure;
}

QStringList SettingsStore::keys(const QString& section) const
{
    return ini_->keys(section);
}
