#pragma once
// Per-user settings of application "tavrn". Section "jb" holds the medals; section
// "net" the maker's web server. Tests and the driver point it at a file of their own.
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

class QSettings;

class SettingsStore {
public:
    // Empty path: the user's own settings location.
    explicit SettingsStore(const QString& iniPath = QString());
    ~SettingsStore();
    QString GetSetting(const QString& section, const QString& key, const QString& fallback = QString()) const;
    void SaveSetting(const QString& section, const QString& key, const QString& value);
    // Several values in one atomic write, so a killed run keeps all of them or none.
    void SaveSettings(const QString& section, const std::vector<std::pair<QString, QString>>& values);
    QStringList keys(const QString& section) const;

private:
    void write();

    std::unique_ptr<QSettings> s_;
};
