#pragma once
// Every value the program keeps in the settings store, declared once: its section, key,
// type and default. Nothing else names a section or a key.
#include "platform/settings_store.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

template <class T>
struct SettingValue {
    const char* section;
    const char* key;
    T fallback;
};

namespace settingvalues {

// The maker's web server as host[:port]; "" runs the program's own site.
inline const SettingValue<QString> kWebHost{"net", "host", QString()};
// The medals: the count (a number as text, kept in range by the awards) and each medal's
// text under "第N个", N from 1, in the same section.
inline const SettingValue<QString> kMedalCount{"jb", "num", QString()};
inline QString medalSection() { return QString::fromLatin1(kMedalCount.section); }
inline QString medalKey(long n) { return QStringLiteral("第") + QString::number(n) + QStringLiteral("个"); }
// The N of a medal's key ("第N个", N from 1, at most 18 digits); 0 for any other key.
inline qlonglong medalNumber(const QString& key)
{
    static const QRegularExpression pattern(QStringLiteral("^第([1-9][0-9]{0,17})个$"));
    const QRegularExpressionMatch m = pattern.match(key);
    return m.hasMatch() ? m.captured(1).toLongLong() : 0;
}
// The main window's place and the tree's share of it, as Qt saves them.
inline const SettingValue<QByteArray> kWindowGeometry{"window", "geometry", QByteArray()};
inline const SettingValue<QByteArray> kTreeSplitter{"window", "tree", QByteArray()};

inline QString key(const char* k) { return QString::fromLatin1(k); }

inline QString Read(const SettingsStore& store, const SettingValue<QString>& v)
{
    return store.setting(key(v.section), key(v.key), v.fallback);
}
inline safefile::Failure Save(SettingsStore& store, const SettingValue<QString>& v, const QString& value)
{
    return store.saveSetting(key(v.section), key(v.key), value);
}
// Byte values are kept as Base64 text.
inline QByteArray Read(const SettingsStore& store, const SettingValue<QByteArray>& v)
{
    const QString text = store.setting(key(v.section), key(v.key));
    return text.isEmpty() ? v.fallback : QByteArray::fromBase64(text.toLatin1());
}
inline safefile::Failure Save(SettingsStore& store, const SettingValue<QByteArray>& v, const QByteArray& value)
{
    return store.saveSetting(key(v.section), key(v.key), QString::fromLatin1(value.toBase64()));
}
// The same without waiting on this thread for another copy's lock (SettingsStore::updateSoon).
inline void SaveSoon(SettingsStore& store, const SettingValue<QByteArray>& v, const QByteArray& value)
{
    store.updateSoon(key(v.section), [k = key(v.key), text = QString::fromLatin1(value.toBase64())](const SettingsStore&) {
        return SettingsStore::Values{{k, text}};
    });
}

} // namespace settingvalues
