#pragma once
// Per-user settings of application "tavrn". Section "jb" holds the medals; section
// "net" the maker's web server. Tests and the driver point it at a file of their own.
#include "base/safe_file.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class IniText;

class SettingsStore {
public:
    using Values = std::vector<std::pair<QString, QString>>;
    // Empty path: the user's own settings location.
    explicit SettingsStore(const QString& iniPath = QString());
    ~SettingsStore();
    QString setting(const QString& section, const QString& key, const QString& fallback = QString()) const;
    safefile::Failure saveSetting(const QString& section, const QString& key, const QString& value);
    // Several values in one atomic write, so a killed run keeps all of them or none.
    safefile::Failure saveSettings(const QString& section, const Values& values);
    // Under the lock other copies of the program take too: the file is read again and
    // change(this store) gives the values to save, from what it holds now.
    safefile::Failure update(const QString& section, const std::function<Values(const SettingsStore&)>& change);
    QStringList keys(const QString& section) const;

    QString fileName() const { return path_; }
    // The file is there but could not be read when last read: saves leave it alone and
    // return Failure::Unreadable.
    bool unreadable() const { return unreadable_; }
    // Moves the settings to another file (kept there from now on) and reads it.
    void setFileName(const QString& path);

private:
    void reread();

    QString path_;
    std::unique_ptr<IniText> ini_;
    bool unreadable_ = false;
};
