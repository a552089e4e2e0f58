#pragma once
// A copy of the built program folder (without its executables) for a run to change freely.
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QString>
#include <filesystem>

inline void CopyProgramFolder(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        if (QFileInfo(src).fileName().startsWith(QLatin1String("tavorin"))) continue;
        const QString dst = QDir(to).filePath(QDir(from).relativeFilePath(src));
        QDir().mkpath(QFileInfo(dst).absolutePath());
        // A plain copy: the copies are thrown away, so they need no flush to disk.
        std::error_code ec;
        std::filesystem::copy_file(src.toStdString(), dst.toStdString(), std::filesystem::copy_options::overwrite_existing, ec);
    }
}
