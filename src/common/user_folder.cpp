#include "common/user_folder.h"

#include "common/main_window_state.h"
#include "common/safe_file.h"
#include "common/save_notice.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {
// The user's files that start from a shipped or earlier copy beside the program.
const QStringList& carriedOver()
{
    static const QStringList names{QStringLiteral("tvnlogin.ini"), QStringLiteral("install.id"), QStringLiteral("上传用户名.txt"),
                                   QStringLiteral("settings.ini")};
    return names;
}

constexpr qint64 kCarryCap = 16 * 1024 * 1024;

void removeStaleTemporaries(const QString& folder)
{
    if (folder.isEmpty()) return;
    safefile::removeStaleTemporaries(folder, ProgramFolder::userFileNames() + QStringList{QStringLiteral("help.htm")},
                                     kStaleTemporarySeconds);
    safefile::removeStaleRecordTemporaries(QDir(folder).filePath(QStringLiteral("history")), kStaleTemporarySeconds);
}
} // namespace

QString UserDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void PrepareUserFiles(MainWindowState& f)
{
    savenotice::setSink(&f, [&f](const QString& text) { f.showMessage(text); });
    const QString program = f.folder.rootPath();
    f.folder.setUserFolder(QString());
    if (safefile::folderWritable(program)) {
        removeStaleTemporaries(program);
    } else {
        const QString user = UserDataFolder();
        if (user.isEmpty() || !QDir().mkpath(user) || !safefile::folderWritable(user)) {
            savenotice::tellText(savenotice::kNowhereToSave);
            return;
        }
        // A file already in the user's folder wins over the one beside the program.
        for (const QString& name : carriedOver()) {
            const QString shipped = f.folder.resolve(name);
            const QString own = QDir(user).filePath(name);
            struct stat st{};
            if (::lstat(QFile::encodeName(own).constData(), &st) == 0) continue;
            if (const std::optional<QByteArray> bytes = safefile::read(shipped, kCarryCap)) safefile::createNew(own, *bytes);
        }
        f.folder.setUserFolder(user);
        removeStaleTemporaries(user);
    }
    // Settings kept beside the program move with the user's other files.
    const QString settingsFile = f.settings ? f.settings->fileName() : QString();
    if (!settingsFile.isEmpty()) {
        const QFileInfo fi(settingsFile);
        const QString settingsDir = fi.absolutePath();
        if (!f.folder.userFolder().isEmpty() && QDir(settingsDir) == QDir(program))
            f.settings->setFileName(QDir(f.folder.userFolder()).filePath(fi.fileName()));
        safefile::removeStaleTemporaries(QFileInfo(f.settings->fileName()).absolutePath(), {QFileInfo(f.settings->fileName()).fileName()},
                                         kStaleTemporarySeconds);
        // Said now, before any medal is earned, and not again.
        if (f.settings->unreadable()) savenotice::tell(savenotice::Saved::Medal, safefile::Failure::Unreadable);
    }
}
