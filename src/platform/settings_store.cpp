#include "platform/settings_store.h"

#include "base/program_folder.h"
#include "platform/ini_text.h"
#include "platform/settings_lock.h"

#include <QDir>
#include <QFileInfo>

namespace {
// A settings file larger than this is damaged: no run ever writes one.
constexpr qint64 kSettingsCap = 16 * 1024 * 1024;

QString userSettingsPath()
{
    return UserLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/tavrn/tavrn.ini");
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
    // Only a regular file is read. One that is there but cannot be read holds no values
    // here, and is not replaced by a save: it may hold every medal.
    safefile::Contents c = safefile::readFile(path_, kSettingsCap);
    unreadable_ = c.status == safefile::Contents::Unreadable;
    ini_->parse(c.bytes);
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
    // A lock that cannot even be made (no room, no permission) is no reason to skip the
    // save: the save itself finds out and says why.
    const SettingsLock lock(path_ + QStringLiteral(".lock"));
    if (lock.state() == SettingsLock::Busy) return safefile::Failure::Busy;
    // What other copies of the program saved meanwhile is kept.
    reread();
    if (unreadable_) return safefile::Failure::Unreadable;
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
