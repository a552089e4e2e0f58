#pragma once
// The settings file's text, as the INI files the settings have always been kept in:
// "[section]" lines, "key=value" lines, keys with "%XX"/"%UXXXX" escapes, values UTF-8
// with backslash escapes and quotes. Lines of keys that are not changed are written back
// as they were read.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class IniText {
public:
    void parse(const QByteArray& bytes);
    QByteArray text() const;

    std::optional<QString> value(const QString& section, const QString& key) const;
    void setValue(const QString& section, const QString& key, const QString& value);
    QStringList keys(const QString& section) const;

    static QByteArray escapedKey(const QString& key);
    static QString unescapedKey(const QByteArray& key);
    static QByteArray escapedValue(const QString& value);
    static QString unescapedValue(const QByteArray& raw);

private:
    struct Entry {
        QString key;
        QString value;
        QByteArray raw; // the value as written in the file
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
        QHash<QString, size_t> at; // key -> index in entries
        Entry* find(const QString& key);
        const Entry* find(const QString& key) const;
        void put(Entry e);
    };
    Section* section(const QString& name);
    const Section* section(const QString& name) const;
    std::vector<Section> sections_;
};
