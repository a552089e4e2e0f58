#include "platform/controls.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

ToolbarButton* Toolbar::button(const QString& key)
{
    for (auto& b : buttons) if (b.key == key) return &b;
    return nullptr;
}

bool Toolbar::pressed(const QString& key) const
{
    for (const auto& b : buttons) if (b.key == key) return b.pressed;
    return false;
}

void Toolbar::press(const QString& key)
{
    ToolbarButton* b = button(key);
    if (!b || !b->checkGroup) return;
    for (auto& o : buttons) if (o.checkGroup) o.pressed = (&o == b);
    if (onChanged) onChanged();
}

void StatusBar::setPanel(int i, const QString& text)
{
    if (i != 1 && i != 2) return;
    panels_[i - 1] = text;
    if (onChanged) onChanged();
}

QStringList FileList::files() const
{
    return list(true);
}

QStringList FileList::ownFiles() const
{
    return list(false);
}

QStringList FileList::list(bool withLinks) const
{
    const QDir dir(path);
    if (!dir.exists()) return {};
    QString wanted = pattern.isEmpty() ? QStringLiteral("*") : pattern;
    if (wanted == QLatin1String("*.*")) wanted = QStringLiteral("*");
    const QRegularExpression matches = QRegularExpression::fromWildcard(wanted, Qt::CaseInsensitive);
    // "*.htm" and the like, the usual patterns, need no pattern matcher.
    const QString suffix = wanted.mid(1);
    const bool suffixOnly = wanted.startsWith(u'*') && !suffix.contains(u'*') && !suffix.contains(u'?') && !suffix.contains(u'[');
    // Straight from the folder's entries: a listing that asks for every file's details
    // is slow in a folder of thousands of records.
    struct Entry {
        QString key; // case folded, for an order that ignores case
        QString name;
    };
    std::vector<Entry> found;
    const QByteArray folder = QFile::encodeName(dir.absolutePath());
    DIR* listing = opendir(folder.constData());
    if (!listing) return {};
    while (const dirent* e = readdir(listing)) {
        if (e->d_type != DT_REG) {
            // Links and file systems that do not tell the type: ask for it.
            if (e->d_type != DT_LNK && e->d_type != DT_UNKNOWN) continue;
            if (e->d_type == DT_LNK && !withLinks) continue;
            struct stat st;
            if (fstatat(dirfd(listing), e->d_name, &st, withLinks ? 0 : AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
                continue;
        }
        QString name = QFile::decodeName(e->d_name);
        if (suffixOnly ? name.endsWith(suffix, Qt::CaseInsensitive) : matches.match(name).hasMatch())
            found.push_back({name.toCaseFolded(), std::move(name)});
    }
    closedir(listing);
    std::sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) {
        const int byKey = a.key.compare(b.key);
        return byKey != 0 ? byKey < 0 : a.name < b.name;
    });
    QStringList names;
    names.reserve(qsizetype(found.size()));
    for (Entry& e : found) names.append(std::move(e.name));
    return names;
}
