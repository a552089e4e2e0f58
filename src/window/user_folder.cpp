#include "window/user_folder.h"

#include "window/window_log.h"
#include "window/window_state.h"
#include "base/safe_file.h"
#include "base/save_notice.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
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
    safefile::removeStaleTemporaries(folder, ProgramFolder::userFileNames() + QStringList{QStringLiteral("help.htm")});
    safefile::removeStaleRecordTemporaries(QDir(folder).filePath(QStringLiteral("history")));
}

bool exists(const QString& path)
{
    struct stat st{};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// Copies the records beside the program into a history folder made for them in the user's
// folder. Only when there is none yet: records the user deleted there do not come back. On
// a failure the folder goes again, so that the next start tries anew.
safefile::Failure carryHistory(const QString& from, const QString& to)
{
    if (exists(to) || !QFileInfo(from).isDir()) return safefile::Failure::None;
    if (::mkdir(QFile::encodeName(to).constData(), 0777) != 0) return safefile::failureOf(errno);
    for (const QFileInfo& fi : QDir(from).entryInfoList({QStringLiteral("*.htm")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        const std::optional<QByteArray> bytes = safefile::read(fi.absoluteFilePath(), kCarryCap, false);
        if (!bytes) {
            qCWarning(lcWindow, "the record %s cannot be read and is not carried to the user's folder", qUtf8Printable(fi.absoluteFilePath()));
            continue;
        }
        const safefile::Failure failure = safefile::createNew(QDir(to).filePath(fi.fileName()), *bytes);
        if (!safefile::saved(failure) && failure != safefile::Failure::Exists) {
            QDir(to).removeRecursively();
            return failure;
        }
    }
    return safefile::Failure::None;
}
} // namespace

void CarryOver(ProgramFolder& folder, const QString& program, const QString& user)
{
    const ProgramFolder beside(program);
    safefile::Failure failed = safefile::Failure::None;
    // A file already in the user's folder wins over the one beside the program.
    for (const QString& name : carriedOver()) {
        const QString own = QDir(user).filePath(name);
        if (exists(own)) continue;
        const safefile::Contents shipped = safefile::readFile(beside.resolve(name), kCarryCap);
        if (shipped.status == safefile::Contents::Unreadable)
            qCWarning(lcWindow, "%s beside the program cannot be read and is not carried to the user's folder", qUtf8Printable(name));
        if (shipped.status != safefile::Contents::Read) continue;
        const safefile::Failure failure = safefile::createNew(own, shipped.bytes);
        if (safefile::saved(failure) || failure == safefile::Failure::Exists) continue;
        // Read where it is: a password of the parent's that is missing here would let 947 in.
        folder.keepBeside(name);
        failed = failure;
    }
    const safefile::Failure history = carryHistory(beside.resolve(QStringLiteral("history")), QDir(user).filePath(QStringLiteral("history")));
    if (history != safefile::Failure::None) {
        folder.keepBeside(QStringLiteral("history"));
        failed = history;
    }
    if (failed != safefile::Failure::None) savenotice::tellText(savenotice::notCarriedOver(failed));
}

QString UserDataFolder()
{
    return UserLocation(QStandardPaths::AppDataLocation);
}

void PrepareUserFiles(WindowState& f)
{
    savenotice::setSink(&f, [&f](const QString& text) { f.showMessage(text); });
    const QString program = f.folder.rootPath();
    f.folder.setUserFolder(QString());
    if (safefile::folderWritable(program)) {
        removeStaleTemporaries(program);
    } else {
        const QString user = UserDataFolder();
        if (user.isEmpty() || !QDir().mkpath(user) || !safefile::folderWritable(user)) {
            savenotice::tellNowhereToSave();
            return;
        }
        f.folder.setUserFolder(user);
        CarryOver(f.folder, program, user);
        removeStaleTemporaries(user);
    }
    // Settings kept beside the program move with the user's other files.
    const QString settingsFile = f.settings ? f.settings->fileName() : QString();
    if (!settingsFile.isEmpty()) {
        const QFileInfo fi(settingsFile);
        const QString settingsDir = fi.absolutePath();
        if (!f.folder.userFolder().isEmpty() && QDir(settingsDir) == QDir(program) && !f.folder.keptBeside(fi.fileName()))
            f.settings->setFileName(QDir(f.folder.userFolder()).filePath(fi.fileName()));
        safefile::removeStaleTemporaries(QFileInfo(f.settings->fileName()).absolutePath(), {QFileInfo(f.settings->fileName()).fileName()});
        // Said now, before any medal is earned, and not again.
        if (f.settings->unreadable()) savenotice::tell(savenotice::Saved::Medal, safefile::Failure::Unreadable);
    }
}
