// Every file the program saves is replaced whole or kept as it was, and the user is told
// why; links are replaced, never written through; only regular files of a bounded size are read.
#include "support/child_run.h"
#include "support/tmpfs_mount.h"
#include "base/safe_file.h"
#include "window/user_folder.h"
#include "base/text_file.h"
#include "fixtures/marking/marking_support.h"
#include "marking/awards.h"
#include "marking/history_list.h"
#include "marking/history_record.h"
#include "platform/settings_store.h"
#include "shell/dialogs/help_colour.h"
#include "shell/dialogs/installation_id.h"
#include "shell/dialogs/password_file.h"
#include "shell/dialogs/user_details_file.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using marking_test::Session;

namespace {

// ---- the fault-injecting writer: one step of a save fails with one error
enum class Step { Open, Write, Fsync, Rename, FolderSync };
struct Fault {
    Step step = Step::Write;
    int err = 0;
};
Fault g_fault;

int faultyOpen(const char* p, int flags, mode_t mode)
{
    if (g_fault.step == Step::Open) return errno = g_fault.err, -1;
    return safefile::systemCalls().open(p, flags, mode);
}
ssize_t faultyWrite(int fd, const void* b, size_t n)
{
    // Half the bytes go through first, as on a disk that fills up during the write.
    if (g_fault.step == Step::Write) {
        if (n > 1) return safefile::systemCalls().write(fd, b, n / 2);
        return errno = g_fault.err, -1;
    }
    return safefile::systemCalls().write(fd, b, n);
}
int faultyFsync(int fd)
{
    if (g_fault.step == Step::Fsync) return errno = g_fault.err, -1;
    struct stat st{};
    if (g_fault.step == Step::FolderSync && fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) return errno = g_fault.err, -1;
    return safefile::systemCalls().fsync(fd);
}
int faultyRename(const char* a, const char* b)
{
    if (g_fault.step == Step::Rename) return errno = g_fault.err, -1;
    return safefile::systemCalls().rename(a, b);
}
int faultyRenameNoReplace(const char* a, const char* b)
{
    if (g_fault.step == Step::Rename) return errno = g_fault.err, -1;
    return safefile::systemCalls().renameNoReplace(a, b);
}

// Another copy of the program takes the name first, between the check and the write.
int g_raced = 0;
int racedRenameNoReplace(const char* a, const char* b)
{
    if (g_raced++ == 0) {
        QFile other(QFile::decodeName(b));
        if (other.open(QIODevice::WriteOnly)) other.write("the other copy's record");
    }
    return safefile::systemCalls().renameNoReplace(a, b);
}

struct Faulty {
    explicit Faulty(Fault f)
    {
        g_fault = f;
        safefile::calls() = safefile::Calls{faultyOpen, faultyWrite, faultyFsync, faultyRename, faultyRenameNoReplace};
    }
    ~Faulty() { safefile::calls() = safefile::systemCalls(); }
};

// ---- the files the program saves, each with the action that saves it
enum class Kind { Password, HelpColour, UserDetails, InstallId, Record, Medal };

QString fileOf(Session& s, Kind k)
{
    switch (k) {
    case Kind::Password: return s.dir.filePath(QStringLiteral("tvnlogin.ini"));
    case Kind::HelpColour: return s.dir.filePath(QStringLiteral("help.htm"));
    case Kind::UserDetails: return s.dir.filePath(QStringLiteral("上传用户名.txt"));
    case Kind::InstallId: return s.dir.filePath(QStringLiteral("install.id"));
    case Kind::Record: return s.dir.filePath(QStringLiteral("history"));
    case Kind::Medal: return s.dir.filePath(QStringLiteral("settings.ini"));
    }
    return QString();
}

void save(Session& s, Kind k)
{
    switch (k) {
    case Kind::Password: passwordfile::write(s.state->programPath(QStringLiteral("tvnlogin.ini")), QStringLiteral("123")); break;
    case Kind::HelpColour: RewriteHelpBackground(s.state->programPath(QStringLiteral("help.htm")), QStringLiteral("#00FF00")); break;
    case Kind::UserDetails: WriteUserDetails(UserDetailsPath(*s.state), QStringLiteral("小明"), QStringLiteral("北京"), QStringLiteral("三年级")); break;
    case Kind::InstallId: InstallationId(s.state->folder); break;
    case Kind::Record: marking::WriteHistoryRecord(*s.state, QStringLiteral("加法"), QStringLiteral("10以内加法"), 100); break;
    case Kind::Medal: marking::StoreMedal(*s.state, QStringLiteral("加法/10以内加法-->用时5秒！-->2026/5/3")); break;
    }
}

// The file's bytes, or a listing of a folder's names; "<none>" when there is nothing.
QByteArray snapshot(const QString& path)
{
    const QFileInfo fi(path);
    if (fi.isDir()) return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name).join(u'\n').toUtf8();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "<none>";
    return f.readAll();
}

// Leftover temporary files of saves ("NAME.tavorin-save-XXXXXX") in the folders the saves write to.
QStringList temporaries(Session& s)
{
    static const QRegularExpression tmp(QStringLiteral("\\.tavorin-save-[A-Za-z0-9]{6}$"));
    QStringList found;
    for (const QString& folder : {s.dir.path(), s.dir.filePath(QStringLiteral("history"))})
        for (const QString& n : QDir(folder).entryList(QDir::Files | QDir::Hidden))
            if (tmp.match(n).hasMatch()) found << n;
    return found;
}

void prepare(Session& s)
{
    QDir().mkpath(s.dir.filePath(QStringLiteral("history")));
    QVERIFY(textfile::writeGbk(s.dir.filePath(QStringLiteral("history/1月1日__加法__10以内加法__100__11.htm")), QStringLiteral("旧记录")));
    QVERIFY(textfile::writeGbk(s.dir.filePath(QStringLiteral("上传用户名.txt")), QStringLiteral("小红|上海|二年级|\r\n")));
    s.state->settings->saveSettings(QStringLiteral("jb"), {{QStringLiteral("第1个"), QStringLiteral("旧的奖牌")}, {QStringLiteral("num"), QStringLiteral("1")}});
    s.ui.shown.clear();
}

// Runs what in a child process; false when it has not finished within the time (it hangs).
bool finishesWithin(int ms, const std::function<bool()>& what, bool* result = nullptr)
{
    const childrun::Outcome o = childrun::run(ms, what);
    if (result) *result = o.passed;
    return o.finished;
}

qint64 peakKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

bool isLink(const QString& path)
{
    struct stat st{};
    return lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

} // namespace

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Step)

class SafeSavesTest : public QObject {
    Q_OBJECT
private slots:
    // Whichever step fails and for whatever reason, the old file stays as it was, no
    // temporary file is left and the user reads what was not saved and why.
    void aFailedSaveKeepsTheOldFileAndSaysWhy_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Step>("step");
        QTest::addColumn<int>("err");
        QTest::addColumn<QString>("message");
        const struct {
            const char* name;
            Kind kind;
            const char* lost;
        } kinds[] = {
            {"password", Kind::Password, "新密码没有保存。"},
            {"help colour", Kind::HelpColour, "首页的背景颜色没有保存。"},
            {"upload details", Kind::UserDetails, "姓名、省份和年级没有保存。"},
            {"install.id", Kind::InstallId, "本机的编号没有保存。"},
            {"record", Kind::Record, "这次的做题记录没有保存。"},
            {"medal", Kind::Medal, "这次得到的奖牌没有保存。"},
        };
        const struct {
            const char* name;
            Step step;
            int err;
            const char* why;
        } faults[] = {
            {"ENOSPC at write", Step::Write, ENOSPC, "磁盘已满，"},
            {"ENOSPC at fsync", Step::Fsync, ENOSPC, "磁盘已满，"},
            {"ENOSPC at rename", Step::Rename, ENOSPC, "磁盘已满，"},
            {"EDQUOT at write", Step::Write, EDQUOT, "磁盘已满，"},
            {"EACCES at open", Step::Open, EACCES, "没有写入权限，"},
            {"EROFS at open", Step::Open, EROFS, "没有写入权限，"},
            {"EIO at fsync", Step::Fsync, EIO, "写入文件出错，"},
        };
        for (const auto& k : kinds)
            for (const auto& f : faults)
                QTest::addRow("%s, %s", k.name, f.name) << k.kind << f.step << f.err << QString::fromUtf8(f.why) + QString::fromUtf8(k.lost);
    }
    void aFailedSaveKeepsTheOldFileAndSaysWhy()
    {
        QFETCH(Kind, kind);
        QFETCH(Step, step);
        QFETCH(int, err);
        QFETCH(QString, message);
        Session s;
        prepare(s);
        const QString path = fileOf(s, kind);
        const QByteArray before = snapshot(path);
        {
            Faulty faulty({step, err});
            save(s, kind);
        }
        QCOMPARE(snapshot(path), before);
        QCOMPARE(temporaries(s), QStringList());
        QVERIFY2(s.ui.shown.contains(message), qPrintable(s.ui.shown.join(u'|')));
        // What the program holds is what was saved.
        if (kind == Kind::Medal) QCOMPARE(marking::AwardTable(*s.state).count(QStringLiteral("<tr>")), 1);
    }

    // The folder that could not be synced after the rename may lose the new file at a power
    // cut: the child is told. A file system that cannot sync folders at all is no failure.
    void folderSyncFailureIsTold_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("err");
        QTest::addColumn<QString>("message");
        QTest::newRow("record, EIO") << Kind::Record << EIO << "磁盘报告了一个错误：这次的做题记录已经保存了，但是马上断电的话可能会丢失。";
        QTest::newRow("medal, EIO") << Kind::Medal << EIO << "磁盘报告了一个错误：这次得到的奖牌已经保存了，但是马上断电的话可能会丢失。";
        QTest::newRow("password, ENOSPC") << Kind::Password << ENOSPC << "磁盘报告了一个错误：新密码已经保存了，但是马上断电的话可能会丢失。";
        QTest::newRow("medal, EINVAL") << Kind::Medal << EINVAL << "";
    }
    void folderSyncFailureIsTold()
    {
        QFETCH(Kind, kind);
        QFETCH(int, err);
        QFETCH(QString, message);
        Session s;
        prepare(s);
        {
            Faulty faulty({Step::FolderSync, err});
            save(s, kind);
        }
        QCOMPARE(s.ui.shown, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(temporaries(s), QStringList());
        // Saved, and held as saved.
        if (kind == Kind::Medal) QCOMPARE(s.state->session.awardCount, 2L);
        if (kind == Kind::Record) QCOMPARE(QDir(s.dir.filePath(QStringLiteral("history"))).entryList({QStringLiteral("*.htm")}).size(), 2);
    }

    // The child is told the cause there is: a name the file's code page cannot hold, a home
    // folder that cannot be written.
    void trueCauseIsTold_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        const QString cannotKeep = QStringLiteral("有的字符（比如表情符号）不能保存，姓名、省份和年级没有保存。");
        QTest::newRow("emoji in the upload name") << QStringLiteral("小明\U0001F600") << cannotKeep;
        QTest::newRow("right-to-left upload name") << QStringLiteral("\u05E9\u05DC\u05D5\u05DD") << cannotKeep;
        QTest::newRow("read-only home") << QString() << QStringLiteral("没有写入权限，这次得到的奖牌没有保存。");
    }
    void trueCauseIsTold()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        Session s;
        prepare(s);
        Mount home;
        if (name.isEmpty()) {
            const QString at = s.dir.filePath(QStringLiteral("home"));
            MOUNT_OR_SKIP(home, at, QStringLiteral("size=1m"));
            QVERIFY(home.remountReadOnly());
            s.state->settings->setFileName(at + QStringLiteral("/.config/tavrn/tavrn.ini"));
            save(s, Kind::Medal);
        } else {
            WriteUserDetails(UserDetailsPath(*s.state), name, QStringLiteral("北京"), QStringLiteral("三年级"));
        }
        QCOMPARE(s.ui.shown, QStringList{message});
    }

    // An identifier that cannot be saved is made once a run: every send carries the same
    // one, and the child is told once.
    void unsavedInstallIdIsMadeOnceARun()
    {
        Session s;
        QFile::remove(fileOf(s, Kind::InstallId));
        Faulty faulty({Step::Write, ENOSPC});
        const QString first = InstallationId(s.state->folder);
        QCOMPARE(InstallationId(s.state->folder), first);
        QCOMPARE(s.ui.shown, QStringList{QStringLiteral("磁盘已满，本机的编号没有保存。")});
    }

    // A link in place of a file the program owns is replaced by the file; what it pointed to is untouched.
    void savesReplaceALinkAndNeverWriteThroughIt_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("password") << Kind::Password;
        QTest::newRow("help colour") << Kind::HelpColour;
        QTest::newRow("upload details") << Kind::UserDetails;
        QTest::newRow("install.id") << Kind::InstallId;
        QTest::newRow("medal") << Kind::Medal;
    }
    void savesReplaceALinkAndNeverWriteThroughIt()
    {
        QFETCH(Kind, kind);
        Session s;
        prepare(s);
        QTemporaryDir elsewhere;
        const QString path = fileOf(s, kind);
        const QString victim = elsewhere.filePath(QStringLiteral("victim"));
        // The victim reads as a good file of its kind, so the save goes ahead.
        QVERIFY(QFile::copy(path, victim) || QFile(victim).open(QIODevice::WriteOnly));
        const QByteArray before = snapshot(victim);
        QFile::remove(path);
        QVERIFY(QFile::link(victim, path));
        save(s, kind);
        QCOMPARE(snapshot(victim), before);
        QVERIFY(!isLink(path));
        QVERIFY(QFileInfo(path).isFile());
        QVERIFY(snapshot(path) != before || kind == Kind::InstallId);
        QCOMPARE(s.ui.shown, QStringList());
    }

    // A record name another copy takes while this one writes is not replaced: the record
    // goes under another name.
    void recordNameTakenMeanwhileIsKept()
    {
        Session s;
        prepare(s);
        g_raced = 0;
        safefile::calls().renameNoReplace = racedRenameNoReplace;
        const QString name = marking::WriteHistoryRecord(*s.state, QStringLiteral("加法"), QStringLiteral("10以内加法"), 100);
        safefile::calls() = safefile::systemCalls();
        const QStringList records = s.history();
        int others = 0;
        for (const QString& r : records) others += snapshot(s.dir.filePath(QStringLiteral("history/") + r)) == "the other copy's record";
        QCOMPARE(others, 1);
        QCOMPARE(records.size(), 3);
        QCOMPARE(g_raced, 2);
        QVERIFY(!name.isEmpty());
        QVERIFY(snapshot(s.dir.filePath(QStringLiteral("history/") + name)) != "the other copy's record");
        QCOMPARE(s.ui.shown, QStringList());
    }

    // "history" beside the program that is a file: the records go to the user's data folder
    // and the list shows them from there.
    void historyThatIsAFileKeepsRecordsInTheDataFolder()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir(UserDataFolder()).removeRecursively();
        Session s;
        QFile file(s.dir.filePath(QStringLiteral("history")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a folder");
        file.close();
        const QString name = marking::WriteHistoryRecord(*s.state, QStringLiteral("加法"), QStringLiteral("10以内加法"), 100);
        QVERIFY(!name.isEmpty());
        QCOMPARE(s.ui.shown, QStringList());
        QVERIFY(QFileInfo(UserDataFolder() + QStringLiteral("/history/") + name).isFile());
        QCOMPARE(marking::HistoryFiles(*s.state), QStringList{name});
        QCOMPARE(snapshot(file.fileName()), QByteArray("not a folder"));
        QDir(UserDataFolder()).removeRecursively();
    }

    // Records that are links (to a file anywhere) or are not files are not listed.
    void recordListShowsOnlyFiles()
    {
        Session s;
        prepare(s);
        QTemporaryDir elsewhere;
        const QString history = s.dir.filePath(QStringLiteral("history"));
        QFile outside(elsewhere.filePath(QStringLiteral("secret.htm")));
        QVERIFY(outside.open(QIODevice::WriteOnly));
        outside.close();
        QVERIFY(QFile::link(outside.fileName(), history + QStringLiteral("/1月2日__加法__链接__100__22.htm")));
        QVERIFY(QDir(history).mkdir(QStringLiteral("1月3日__加法__文件夹__100__33.htm")));
        QVERIFY(mkfifo(QFile::encodeName(history + QStringLiteral("/1月4日__加法__管道__100__44.htm")).constData(), 0644) == 0);
        QCOMPARE(marking::HistoryFiles(*s.state), QStringList{QStringLiteral("1月1日__加法__10以内加法__100__11.htm")});
    }

    // Something other than a regular file where a data file should be is read as missing,
    // at once (a pipe with no writer would otherwise wait for ever).
    void nonRegularFilesReadAsMissingWithoutWaiting_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fifo"); // else a folder
        for (const bool fifo : {true, false}) {
            const char* what = fifo ? "pipe" : "folder";
            for (const char* n : {"tvnlogin.ini", "上传用户名.txt", "install.id", "help.htm", "settings.ini", "1.txt"})
                QTest::addRow("%s as %s", n, what) << QString::fromUtf8(n) << fifo;
        }
    }
    void nonRegularFilesReadAsMissingWithoutWaiting()
    {
        QFETCH(QString, name);
        QFETCH(bool, fifo);
        Session s;
        const QString path = s.dir.filePath(name);
        QFile::remove(path);
        if (fifo) QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
        else QVERIFY(QDir().mkpath(path));
        bool missing = false;
        const bool finished = finishesWithin(5000, [&] {
            if (name == QLatin1String("tvnlogin.ini")) return passwordfile::readStored(path) == passwordfile::kInitialPassword;
            if (name == QLatin1String("上传用户名.txt")) return ReadUserDetails(path).isEmpty();
            if (name == QLatin1String("install.id")) return InstallationId(s.state->folder).size() == 36;
            if (name == QLatin1String("help.htm")) return !RewriteHelpBackground(path, QStringLiteral("#00FF00"));
            if (name == QLatin1String("settings.ini")) return SettingsStore(path).keys(QStringLiteral("jb")).isEmpty();
            return !textfile::readGbk(path).has_value();
        }, &missing);
        QVERIFY2(finished, "the read waited on the file");
        QVERIFY(missing);
        // A whole start-up with it in place does not wait either.
        QVERIFY2(finishesWithin(20000, [&] {
            TestProgram p;
            QFile::remove(p.dir.filePath(name));
            if (fifo) mkfifo(QFile::encodeName(p.dir.filePath(name)).constData(), 0644);
            else QDir().mkpath(p.dir.filePath(name));
            p.state->settings->setFileName(p.dir.filePath(QStringLiteral("settings.ini")));
            p.start();
            return true;
        }), "start-up waited on the file");
    }

    // A file far larger than any of its kind counts as damaged and costs no time or memory.
    void hugeFilesAreNotRead_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("size");
        const qint64 huge = 100LL * 1024 * 1024;
        QTest::newRow("install.id") << "install.id" << huge;
        QTest::newRow("password") << "tvnlogin.ini" << huge;
        QTest::newRow("upload details") << "上传用户名.txt" << huge;
        QTest::newRow("help page") << "help.htm" << huge;
        QTest::newRow("settings") << "settings.ini" << huge;
        QTest::newRow("lesson list") << "1.txt" << huge;
        QTest::newRow("word problems") << "一年级应用题.txt" << huge;
    }
    void hugeFilesAreNotRead()
    {
        QFETCH(QString, name);
        QFETCH(qint64, size);
        Session s;
        const QString path = s.dir.filePath(name);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // "1" then holes: a sparse file, so the test costs no disk.
        f.write("1");
        QVERIFY(f.resize(size));
        f.close();
        // In a child, so that its peak memory is its own.
        bool small = false;
        QVERIFY(finishesWithin(20000, [&] {
            const qint64 before = peakKb();
            if (name == QLatin1String("install.id")) InstallationId(s.state->folder);
            else if (name == QLatin1String("tvnlogin.ini")) passwordfile::readStored(path);
            else if (name == QLatin1String("上传用户名.txt")) ReadUserDetails(path);
            else if (name == QLatin1String("help.htm")) RewriteHelpBackground(path, QStringLiteral("#00FF00"));
            else if (name == QLatin1String("settings.ini")) SettingsStore{path};
            else (void)textfile::readGbk(path);
            return peakKb() - before < 20 * 1024;
        }, &small));
        QVERIFY2(small, "the whole file was read");
    }
    // Up to its cap a file is read as before.
    void filesAtTheCapAreRead()
    {
        Session s;
        QFile id(s.dir.filePath(QStringLiteral("install.id")));
        QVERIFY(id.open(QIODevice::WriteOnly));
        id.write(QByteArray(textfile::kIdCap - 2, 'a') + "\r\n");
        id.close();
        QCOMPARE(InstallationId(s.state->folder), QString(textfile::kIdCap - 2, u'a'));
        QFile list(s.dir.filePath(QStringLiteral("1.txt")));
        QVERIFY(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(list.resize(textfile::kDataCap));
        list.close();
        QVERIFY(textfile::readGbk(list.fileName()).has_value());
        QVERIFY(list.resize(textfile::kDataCap + 1));
        QVERIFY(!textfile::readGbk(list.fileName()).has_value());
    }

    // Leftovers of saves that never finished go at start-up, whatever their date; a save of
    // another copy of the program still running (its writer holds the file locked) stays,
    // however old, and so do files that are not the program's, the user's own copies named
    // much like them among them.
    void staleTemporariesAreRemovedAtStartUp()
    {
        TestProgram p;
        const QString history = p.dir.filePath(QStringLiteral("history"));
        QDir().mkpath(history);
        const QStringList stale{QStringLiteral("settings.ini.tavorin-save-AbC123"), QStringLiteral("help.htm.tavorin-save-XyZ789"),
                                QStringLiteral("tvnlogin.ini.tavorin-save-q1w2e3"), QStringLiteral("help.htm.tavorin-save-New123"),
                                QStringLiteral("history/1月1日__加法__a__100__11.htm.tavorin-save-Qw3rty")};
        const QString writing = QStringLiteral("history/1月1日__加法__a__100__22.htm.tavorin-save-Slow12");
        const QStringList kept{writing, QStringLiteral("notes.txt.abcdef"), QStringLiteral("settings.ini.bak"),
                               QStringLiteral("history/1月1日__加法__a__100__11.htm"), QStringLiteral("tvnlogin.ini.backup"),
                               QStringLiteral("help.htm.backup"), QStringLiteral("HELP.HTM.Copy01"), QStringLiteral("settings.ini.AbC123"),
                               QStringLiteral("history/1月1日__加法__a__100__11.htm.backup"), QStringLiteral("help.htm.tavorin-save-AbC1234")};
        for (const QString& n : stale + kept) {
            QFile f(p.dir.filePath(n));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
            f.flush();
            // One just made, or by a copy whose clock is ahead; the others long ago.
            const qint64 age = n.contains(QLatin1String("New123")) ? -3600 : 3600;
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime));
        }
        // Another copy, still writing it, slowly.
        int held[2], done[2];
        QVERIFY(pipe(held) == 0 && pipe(done) == 0);
        const pid_t writer = fork();
        if (writer == 0) {
            const int fd = open(QFile::encodeName(p.dir.filePath(writing)).constData(), O_WRONLY);
            if (fd < 0 || flock(fd, LOCK_EX) != 0) _exit(1);
            char c;
            (void)!write(held[1], "x", 1);
            (void)!read(done[0], &c, 1);
            _exit(0);
        }
        char c;
        QCOMPARE(read(held[0], &c, 1), 1);
        p.start();
        (void)!write(done[1], "x", 1);
        waitpid(writer, nullptr, 0);
        for (const QString& n : stale) QVERIFY2(!QFileInfo::exists(p.dir.filePath(n)), qPrintable(n));
        for (const QString& n : kept) QVERIFY2(QFileInfo::exists(p.dir.filePath(n)), qPrintable(n));
    }

    // Two windows on one folder, marking in turns: every medal is kept under its own number.
    void twoProgramsOnOneFolderKeepEveryMedal()
    {
        Session a, b;
        b.state->settings->setFileName(a.dir.filePath(QStringLiteral("settings.ini")));
        for (int i = 1; i <= 5; ++i) {
            marking::StoreMedal(*a.state, QStringLiteral("a%1").arg(i));
            marking::StoreMedal(*b.state, QStringLiteral("b%1").arg(i));
        }
        const SettingsStore reread(a.dir.filePath(QStringLiteral("settings.ini")));
        QCOMPARE(reread.setting(QStringLiteral("jb"), QStringLiteral("num")), QStringLiteral("10"));
        QStringList texts;
        for (int k = 1; k <= 10; ++k) texts << reread.setting(QStringLiteral("jb"), QStringLiteral("第%1个").arg(k));
        QCOMPARE(texts, (QStringList{"a1", "b1", "a2", "b2", "a3", "b3", "a4", "b4", "a5", "b5"}));
        QCOMPARE(b.state->session.awardCount, 10L);
    }

    // The settings file stays one the settings have always been kept in: what one writes the other reads.
    void settingsFileReadsAndWritesAsBefore_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "947";
        QTest::newRow("medal text") << "加法/10以内加法-->用时21秒！-->2026/12/12";
        QTest::newRow("comma, semicolon, equals") << "a,b;c=d";
        QTest::newRow("quotes and backslashes") << "say \"hi\" \\ there";
        QTest::newRow("blanks at the ends") << "  padded  ";
        QTest::newRow("at sign") << "@Invalid()";
        QTest::newRow("control characters") << "tab\there\nline\x01" "a";
        QTest::newRow("outside the BMP") << "星\U0001F600星";
        QTest::newRow("empty") << "";
        QTest::newRow("byte-order mark and next-line") << QStringLiteral("\uFEFF\u0085a\u0085");
        QTest::newRow("host") << "127.0.0.1:8080";
    }
    void settingsFileReadsAndWritesAsBefore()
    {
        QFETCH(QString, value);
        QTemporaryDir dir;
        const QString ours = dir.filePath(QStringLiteral("ours.ini")), theirs = dir.filePath(QStringLiteral("theirs.ini"));
        const QString key = QStringLiteral("第1个");
        QCOMPARE(SettingsStore(ours).saveSettings(QStringLiteral("jb"), {{key, value}, {QStringLiteral("num"), QStringLiteral("1")}}),
                 safefile::Failure::None);
        QSettings readBack(ours, QSettings::IniFormat);
        QCOMPARE(readBack.value(QStringLiteral("jb/") + key).toString(), value);
        QCOMPARE(readBack.value(QStringLiteral("jb/num")).toString(), QStringLiteral("1"));
        {
            QSettings written(theirs, QSettings::IniFormat);
            written.setValue(QStringLiteral("jb/") + key, value);
            written.setValue(QStringLiteral("net/host"), value);
        }
        const SettingsStore store(theirs);
        QCOMPARE(store.setting(QStringLiteral("jb"), key), value);
        QCOMPARE(store.setting(QStringLiteral("net"), QStringLiteral("host")), value);
    }
};

QTEST_GUILESS_MAIN(SafeSavesTest)
#include "safe_saves_test.moc"
