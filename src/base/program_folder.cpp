/*
 * Maps paths given relative to the program's folder onto disk paths, sending listed user files to
 * a separate user folder when one is set. resolve() normalises separators, strips the root prefix,
 * then appends each component, matching letter case against existing entries.
 */
#include "base/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

QString UserLocation(QStandardPaths::StandardLocation type)
{
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"}) {
        const QByteArray set = qgetenv(name);
        // Relative XDG_* values are unset so QStandardPaths uses its default for that variable
        // instead.
        if (!set.isEmpty() && !QDir::isAbsolutePath(QFile::decodeName(set))) qunsetenv(name);
    }
    return QStandardPaths::writableLocation(type);
}

ProgramFolder::ProgramFolder(QString root) { setRoot(root); }

void ProgramFolder::setRoot(const QString& root)
{
    // Root is made absolute and cleaned so the prefix test in resolve() compares like with like.
    root_ = QDir::cleanPath(QDir(root).absolutePath());
}

static QString matchComponent(const QString& dir, const QString& name)
{
    // The exact name is tried first, then a case-insensitive match among all entries, hidden ones
    // included; with no match the name stays as given.
    if (QFileInfo::exists(dir + QLatin1Char('/') + name)) return name;
    const QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString& e : entries) {
        if (e.compare(name, Qt::CaseInsensitive) == 0) return e;
    }
    return name;
}

const QStringList& ProgramFolder::userFileNames()
{
    static const QStringList names{QStringLiteral("history"),    QStringLiteral("tvnlogin.ini"), QStringLiteral("install.id"),
                                   QStringLiteral("上传用户名.txt"), QStringLiteral("settings.ini"), QStringLiteral("results.sqlite")};
    return names;
}

QString ProgramFolder::resolve(const QString& relative) const
{
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A path already in the user's folder stays there.
    if (!userFolder_.isEmpty() && rel.startsWith(userFolder_ + QLatin1Char('/'))) return QDir::cleanPath(rel);
    // A path under root becomes relative; root itself becomes empty and resolves to root.
    if (rel.startsWith(root_ + QLatin1Char('/'))) rel = rel.mid(root_.size() + 1);
    else if (rel == root_) rel.clear();
    const QStringList parts = rel.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString path = root_;
    // Only the first component decides, and only when keptBeside is false for it.
    if (!userFolder_.isEmpty() && !parts.isEmpty() && userFileNames().contains(parts.first(), Qt::CaseInsensitive) && !keptBeside(parts.first()))
        path = userFolder_;
    bool exists = true;
    for (const QString& part : parts) {
        if (part == QLatin1String(".")) continue;
        // ".." moves to the parent of the path built so far.
        if (part == QLatin1String("..")) {
            path = QFileInfo(path).path();
            continue;
        }
        // Once a component is missing, nothing below it can exist, so later parts skip the
        // directory listings.
        const QString name = exists ? matchComponent(path, part) : part;
        path += QLatin1Char('/') + name;
        exists = exists && QFileInfo::exists(path);
    }
    return path;
}
