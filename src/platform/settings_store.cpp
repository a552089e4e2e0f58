#include "platform/settings_store.h"

#include <QFileInfo>
#include <QLockFile>
#include <QSettings>

namespace {
// QSettings waits until a lock it cannot read is 30 seconds old. A lock with no
// owner written in it (a run killed while taking it) or one whose owner is gone
// is taken over at once; a live writer's lock is left alone.
void takeOverStaleLock(const QString& iniPath)
{
    const QString lockPath = iniPath + QStringLiteral(".lock");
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
} // namespace

SettingsStore::SettingsStore(const QString& iniPath)
    : s_(iniPath.isEmpty() ? std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tavrn"), QStringLiteral("tavrn"))
                           : std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::GetSetting(const QString& section, const QString& key, const QString& fallback) const
{
    return s_->value(section + QLatin1Char('/') + key, fallback).toString();
}

void SettingsStore::SaveSetting(const QString& section, const QString& key, const QString& value)
{
    SaveSettings(section, {{key, value}});
}

void SettingsStore::SaveSettings(const QString& section, const std::vector<std::pair<QString, QString>>& values)
{
    for (const auto& [key, value] : values) s_->setValue(section + QLatin1Char('/') + key, value);
    write();
}

QStringList SettingsStore::keys(const QString& section) const
{
    s_->beginGroup(section);
    QStringList k = s_->childKeys();
    s_->endGroup();
    return k;
}

void SettingsStore::write()
{
    takeOverStaleLock(s_->fileName());
    s_->sync();
}
