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
    // change(this store) gives the values to save, from what it holds now. Waits on this
    // thread for a copy that holds the lock, as long as that copy works (SettingsLock).
    safefile::Failure update(const QString& section, const std::function<Values(const SettingsStore&)>& change);
    // The same, never waiting on this thread: when the lock is free the save is made now and
    // done runs before this returns; otherwise the save waits for the lock on a thread of
    // its own and done runs later on this thread (its event loop, or waitForSaves). Saves
    // handed on are made in the order given. change may run on the other thread: it reads
    // only the store it is handed.
    void updateSoon(const QString& section, std::function<Values(const SettingsStore&)> change,
                    std::function<void(safefile::Failure)> done = {});
    // Waits until every save handed on is made, and runs their done here.
    void waitForSaves();
    QStringList keys(const QString& section) const;

    QString fileName() const { return path_; }
    // The file is there but could not be read when last read: saves leave it alone and
    // return Failure::Unreadable.
    bool unreadable() const { return unreadable_; }
    // Moves the settings to another file (kept there from now on) and reads it.
    void setFileName(const QString& path);

private:
    class Saver;
    void reread();
    // The save itself, with the lock held (or none to be had).
    safefile::Failure saveLocked(const QString& section, const std::function<Values(const SettingsStore&)>& change);
    QString lockPath() const;

    QString path_;
    std::unique_ptr<IniText> ini_;
    bool unreadable_ = false;
    std::unique_ptr<Saver> saver_;
};
