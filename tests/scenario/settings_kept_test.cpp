// The settings file holds every medal: one that cannot be read is never replaced, its lock is
// never taken from a live copy of the program, never starves a save and never hangs one.
#include "base/save_notice.h"
#include "marking/awards.h"
#include "platform/ini_text.h"
#include "platform/settings_lock.h"
#include "platform/settings_store.h"
#include "support/child_run.h"
#include "support/test_program.h"

#include <QProcess>
#include <QScopeGuard>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QtTest>

#include <cerrno>
#include <functional>
#include <memory>
#include <utility>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

const QString kSection = QStringLiteral("jb");
const QByteArray kTwoMedals = "[jb]\nnum=2\n%U7B2C1%U4E2A=加法/10以内加法-->用时5秒！-->2026/5/3\n%U7B2C2%U4E2A=减法/10以内减法-->用时7秒！-->2026/5/4\n";

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// The file's bytes, or what else stands in its place.
QByteArray snapshot(const QString& path)
{
    struct stat st{};
    if (lstat(native(path).constData(), &st) != 0) return "<none>";
    if (S_ISFIFO(st.st_mode)) return "<pipe>";
    if (S_ISCHR(st.st_mode)) return "<device>";
    if (S_ISDIR(st.st_mode)) return "<folder>" + QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(u',').toUtf8();
    if (S_ISLNK(st.st_mode)) return "<link>" + QFile::symLinkTarget(path).toUtf8();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "<unopenable>";
    return QByteArray::number(f.size()) + ':' + f.read(4096);
}

void writeFile(const QString& path, const QByteArray& bytes, qint64 size = -1)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    // Past the bytes, holes: a sparse file costs no disk.
    if (size > 0) QVERIFY(f.resize(size));
}

// A folder the user "nobody" may write in.
void giveToNobody(const QString& path)
{
    QVERIFY(chown(native(path).constData(), childrun::kNobody, childrun::kNobody) == 0);
    QVERIFY(chmod(native(path).constData(), 0755) == 0);
}

// A copy of the program that is slow between opening its lock file and locking it, as on a
// busy machine.
bool slowCopy(const QString& ini, const QString& prefix, int rounds)
{
    SettingsLock::beforeLocking = [] { usleep(QRandomGenerator::global()->bounded(20000)); };
    SettingsStore store(ini);
    for (int i = 0; i < rounds; ++i)
        if (store.saveSetting(kSection, prefix + QString::number(i), QStringLiteral("x")) != safefile::Failure::None) return false;
    return true;
}

// A child that takes the lock, does what it is given while holding it, and lets it go when
// told (or ends, as killed).
struct Holder {
    pid_t pid = -1;
    int toChild[2] = {-1, -1}, fromChild[2] = {-1, -1};
    void start(const QString& lock, const std::function<void()>& whileHeld = {})
    {
        QVERIFY(pipe(toChild) == 0 && pipe(fromChild) == 0);
        pid = fork();
        if (pid == 0) {
            const SettingsLock held(lock);
            if (held.state() != SettingsLock::Locked) _exit(1);
            (void)!write(fromChild[1], "x", 1);
            if (whileHeld) whileHeld();
            char c;
            (void)!read(toChild[0], &c, 1);
            _exit(0);
        }
        char c;
        QCOMPARE(read(fromChild[0], &c, 1), 1);
    }
    void release() { (void)!write(toChild[1], "x", 1); }
    bool endedWell()
    {
        int status = 0;
        return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    ~Holder()
    {
        if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]})
            if (fd >= 0) close(fd);
    }
};

// A disk on which every sync takes more than a second.
int slowSync(int fd)
{
    usleep(1200 * 1000);
    return safefile::systemCalls().fsync(fd);
}

// An ordinary copy of the program: each save under the lock, each kept.
bool copyOfTheProgram(const QString& ini, const QString& prefix, int rounds)
{
    SettingsStore store(ini);
    for (int i = 0; i < rounds; ++i)
        if (store.saveSetting(kSection, prefix + QString::number(i), QStringLiteral("x")) != safefile::Failure::None) return false;
    return true;
}

} // namespace

class SettingsKeptTest : public QObject {
    Q_OBJECT
private slots:
    // A settings file that is there but cannot be read is left as it is by every save, and
    // the save says so.
    void unreadableSettingsAreNeverReplaced_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("another user's file") << "other user";
        QTest::newRow("larger than any settings") << "huge";
        QTest::newRow("a pipe") << "pipe";
    }
    void unreadableSettingsAreNeverReplaced()
    {
        QFETCH(QString, what);
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("settings.ini"));
        if (what == QLatin1String("pipe")) QCOMPARE(mkfifo(native(ini).constData(), 0644), 0);
        else writeFile(ini, kTwoMedals, what == QLatin1String("huge") ? 17 * 1024 * 1024 : -1);
        const bool asNobody = what == QLatin1String("other user");
        if (asNobody) {
            giveToNobody(dir.path());
            QCOMPARE(chmod(native(ini).constData(), 0600), 0);
        }
        const QByteArray before = snapshot(ini);
        const childrun::Outcome o = childrun::run(10000, [&] {
            SettingsStore store(ini);
            // The window's place on closing, and a medal.
            return store.unreadable()
                && store.saveSetting(QStringLiteral("window"), QStringLiteral("geometry"), QStringLiteral("AdnQywADAAA=")) == safefile::Failure::Unreadable
                && store.saveSettings(kSection, {{QStringLiteral("第3个"), QStringLiteral("新的")}, {QStringLiteral("num"), QStringLiteral("3")}})
                == safefile::Failure::Unreadable;
        }, asNobody);
        QVERIFY(o.finished);
        QVERIFY(o.passed);
        QCOMPARE(snapshot(ini), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{QStringLiteral("settings.ini")});
    }

    // The program says it once, at start-up, and earns medals on without saving them.
    void unreadableSettingsAreMentionedOnce()
    {
        TestProgram p;
        const QString ini = p.dir.filePath(QStringLiteral("settings.ini"));
        writeFile(ini, kTwoMedals, 17 * 1024 * 1024);
        p.state->settings->setFileName(ini);
        const QByteArray before = snapshot(ini);
        p.start();
        marking::StoreMedal(*p.state, QStringLiteral("加法/10以内加法-->用时9秒！-->2026/5/5"));
        marking::StoreMedal(*p.state, QStringLiteral("加法/10以内加法-->用时8秒！-->2026/5/5"));
        QCOMPARE(p.ui.shown, QStringList{QStringLiteral("设置文件打不开，为了不弄丢里面原有的奖牌，程序这次不会往里面保存新的奖牌和设置。")});
        QCOMPARE(snapshot(ini), before);
        // A file that can be read again is saved into again.
        writeFile(ini, kTwoMedals);
        marking::StoreMedal(*p.state, QStringLiteral("加法/10以内加法-->用时7秒！-->2026/5/5"));
        QCOMPARE(p.state->session.awardCount, 3L);
        QCOMPARE(p.ui.shown.size(), 1);
    }

    // The whole program run by another user on a folder whose settings file it cannot read:
    // the medals in it outlast the run, and the child reads why nothing is saved, once.
    void anotherUsersSettingsOutlastARun()
    {
        QTemporaryDir base;
        giveToNobody(base.path());
        const QString prog = base.filePath(QStringLiteral("prog")), data = base.filePath(QStringLiteral("data"));
        CopyProgramFolder(QStringLiteral(TAVORIN_PROGRAM_DIR), prog);
        QVERIFY(QDir().mkpath(data));
        QCOMPARE(QProcess::execute(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("nobody:"), prog, data}), 0);
        const QString ini = prog + QStringLiteral("/settings.ini");
        writeFile(ini, kTwoMedals);
        QCOMPARE(chmod(native(ini).constData(), 0600), 0);
        const QByteArray before = snapshot(ini);

        QProcess driver;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), data);
        env.insert(QStringLiteral("HOME"), data);
        driver.setProcessEnvironment(env);
        driver.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"), QStringLiteral("--clear-groups"),
                                                 QStringLiteral(TAVORIN_DRIVER), QStringLiteral("--dir"), prog});
        QVERIFY(driver.waitForStarted());
        driver.write(QStringLiteral("seed 7\nclock 2026-12-12 10:30:00\nwindow Form2 set Text2=947 click Command2\nstart\ntab 加减乘除\nnode q11\n"
                                    "click answer1\ntype answer1 8\ntype answer2 8\ntype answer3 6\ntype answer4 6\ntype answer5 3\ntype answer6 6\n"
                                    "type answer7 3\ntype answer8 4\ntype answer9 5\ntype answer10 7\ntick Timer1 21\nclick finish\n"
                                    "print messages\nprint files history\n")
                         .toUtf8());
        driver.closeWriteChannel();
        QVERIFY(driver.waitForFinished(60000));
        const QString out = QString::fromUtf8(driver.readAllStandardOutput());
        QVERIFY2(out.contains(QStringLiteral("== messages\n"
                                             "提示\t设置文件打不开，为了不弄丢里面原有的奖牌，程序这次不会往里面保存新的奖牌和设置。\tOK\tOK\n"
                                             "提示\t你是否想把你的100分成绩提交到网站和其他同学比比看看谁的速度更快？\tYesNo\tNo\n== files history\n12月12日__加法")),
                 qPrintable(out + QString::fromUtf8(driver.readAllStandardError())));
        QCOMPARE(snapshot(ini), before);
    }

    // What no copy of the program leaves as the lock neither hangs a save nor drops it, nor
    // turns locking off; a folder with the user's files in it is kept.
    void foreignThingsAsTheLockNeitherHangNorDrop_data()
    {
        QTest::addColumn<QString>("what");
        for (const char* w : {"pipe", "device", "link to /dev/zero", "dangling link", "empty folder", "folder with a file", "large file"})
            QTest::newRow(w) << QString::fromLatin1(w);
    }
    void foreignThingsAsTheLockNeitherHangNorDrop()
    {
        QFETCH(QString, what);
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("settings.ini")), lock = ini + QStringLiteral(".lock");
        const QByteArray l = native(lock);
        if (what == QLatin1String("pipe")) QCOMPARE(mkfifo(l.constData(), 0644), 0);
        if (what == QLatin1String("device") && mknod(l.constData(), S_IFCHR | 0666, makedev(1, 5)) != 0) QSKIP("no device can be made here");
        if (what == QLatin1String("link to /dev/zero")) QVERIFY(QFile::link(QStringLiteral("/dev/zero"), lock));
        if (what == QLatin1String("dangling link")) QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere")), lock));
        if (what.contains(QLatin1String("folder"))) QVERIFY(QDir().mkpath(lock));
        if (what == QLatin1String("folder with a file")) writeFile(lock + QStringLiteral("/notes.txt"), "mine");
        if (what == QLatin1String("large file")) writeFile(lock, QByteArray(1 << 20, 'x'));
        const childrun::Outcome o = childrun::run(5000, [&] {
            SettingsStore store(ini);
            return store.saveSetting(kSection, QStringLiteral("第1个"), QStringLiteral("a")) == safefile::Failure::None
                && store.saveSetting(kSection, QStringLiteral("第2个"), QStringLiteral("b")) == safefile::Failure::None;
        });
        QVERIFY2(o.finished, "the save waited on the lock");
        QVERIFY(o.passed);
        // A copy holding the lock keeps the others out.
        {
            const SettingsLock first(lock);
            QCOMPARE(first.state(), SettingsLock::Locked);
            QCOMPARE(SettingsLock(lock, SettingsLock::Wait::No).state(), SettingsLock::Busy);
        }
        QCOMPARE(SettingsLock(lock, SettingsLock::Wait::No).state(), SettingsLock::Locked);
        const SettingsStore reread(ini);
        QCOMPARE(reread.setting(kSection, QStringLiteral("第1个")), QStringLiteral("a"));
        QCOMPARE(reread.setting(kSection, QStringLiteral("第2个")), QStringLiteral("b"));
        if (what == QLatin1String("folder with a file")) QCOMPARE(snapshot(lock + QStringLiteral("/notes.txt")), QByteArray("4:mine"));
    }

    // Copies of the program on one folder, saving as fast as they can, with copies among them
    // that are slow to write their name into the lock they made: every save is kept, none is
    // refused.
    void copiesOnOneFolderKeepEverySave_data()
    {
        QTest::addColumn<int>("copies");
        QTest::newRow("2 copies") << 2;
        QTest::newRow("8 copies") << 8;
    }
    void copiesOnOneFolderKeepEverySave()
    {
        QFETCH(int, copies);
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("settings.ini"));
        constexpr int kRounds = 60, kSlowRounds = 30, kSlow = 2;
        std::vector<pid_t> pids;
        for (int c = 0; c < copies + kSlow; ++c) {
            const pid_t pid = fork();
            if (pid == 0) {
                const bool ok = c < copies ? copyOfTheProgram(ini, QStringLiteral("c%1-").arg(c), kRounds)
                                           : slowCopy(ini, QStringLiteral("s%1-").arg(c), kSlowRounds);
                _exit(ok ? 0 : 1);
            }
            pids.push_back(pid);
        }
        int failed = 0;
        for (const pid_t pid : pids) {
            int status = 0;
            waitpid(pid, &status, 0);
            failed += !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        QCOMPARE(failed, 0);
        const SettingsStore reread(ini);
        QStringList missing;
        for (int c = 0; c < copies + kSlow; ++c)
            for (int i = 0; i < (c < copies ? kRounds : kSlowRounds); ++i) {
                const QString key = (c < copies ? QStringLiteral("c%1-") : QStringLiteral("s%1-")).arg(c) + QString::number(i);
                if (reread.setting(kSection, key).isEmpty()) missing << key;
            }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
    }

    // Whole programs (driver processes) on one folder, each earning medals page after page,
    // beside a copy slow to write its name into the lock: every medal and every record is
    // kept under its own number, and no child is told a save failed.
    void programsOnOneFolderKeepEveryMedal_data()
    {
        QTest::addColumn<int>("programs");
        QTest::newRow("2 programs") << 2;
        QTest::newRow("8 programs") << 8;
    }
    void programsOnOneFolderKeepEveryMedal()
    {
        QFETCH(int, programs);
        constexpr int kPages = 8;
        QTemporaryDir dir;
        CopyProgramFolder(QStringLiteral(TAVORIN_PROGRAM_DIR), dir.path());
        const QString ini = dir.filePath(QStringLiteral("settings.ini"));
        QString script = QStringLiteral("clock 2026-12-12 10:30:00\nwindow Form2 set Text2=947 click Command2\nstart\ntab 加减乘除\n");
        // The same seed before each page draws the same page, whose answers are known.
        for (int page = 0; page < kPages; ++page)
            script += QStringLiteral("seed 7\nnode q11\nclick answer1\ntype answer1 8\ntype answer2 8\ntype answer3 6\ntype answer4 6\n"
                                     "type answer5 3\ntype answer6 6\ntype answer7 3\ntype answer8 4\ntype answer9 5\ntype answer10 7\n"
                                     "tick Timer1 3\nclick finish\n");
        script += QStringLiteral("print messages\n");
        // The slow copy saves all the while the programs run, then says how often. It is
        // started first: it would hold the programs' input open otherwise.
        const QString stop = dir.filePath(QStringLiteral("stop")), rounds = dir.filePath(QStringLiteral("rounds"));
        const auto stopped = [&] { return QFileInfo::exists(stop); };
        const pid_t slow = fork();
        if (slow == 0) {
            int n = 0;
            // A pause between saves, as a program's saves have: one page after another.
            while (!stopped() && slowCopy(ini, QStringLiteral("s-%1").arg(n), 1)) {
                ++n;
                usleep(10000 + QRandomGenerator::global()->bounded(20000));
            }
            writeFile(rounds, QByteArray::number(n));
            _exit(stopped() ? 0 : 1);
        }
        // However the test ends, the slow copy ends with it.
        bool reaped = false;
        const auto end = qScopeGuard([&] {
            if (reaped) return;
            writeFile(stop, "");
            QTest::qWait(100);
            kill(slow, SIGKILL);
            waitpid(slow, nullptr, 0);
        });
        std::vector<std::unique_ptr<QProcess>> drivers;
        for (int i = 0; i < programs; ++i) {
            auto& d = drivers.emplace_back(std::make_unique<QProcess>());
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
            d->setProcessEnvironment(env);
            d->start(QStringLiteral(TAVORIN_DRIVER), {QStringLiteral("--dir"), dir.path()});
            QVERIFY(d->waitForStarted());
            d->write(script.toUtf8());
            d->closeWriteChannel();
        }
        for (auto& d : drivers) {
            const bool finished = d->waitForFinished(60000);
            if (!finished) {
                d->kill();
                d->waitForFinished();
            }
            QVERIFY2(finished, qPrintable(QStringLiteral("a program did not finish: ") + QString::fromUtf8(d->readAllStandardOutput()).right(300)));
            const QString out = QString::fromUtf8(d->readAllStandardOutput());
            QVERIFY2(!out.contains(QStringLiteral("没有保存")) && !out.contains(QStringLiteral("error:")), qPrintable(out));
        }
        writeFile(stop, "");
        int status = 0;
        reaped = waitpid(slow, &status, 0) == slow;
        QVERIFY(reaped);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        const SettingsStore reread(ini);
        const int medals = programs * kPages;
        QCOMPARE(reread.setting(kSection, QStringLiteral("num")), QString::number(medals));
        for (int k = 1; k <= medals; ++k) QVERIFY2(!reread.setting(kSection, QStringLiteral("第%1个").arg(k)).isEmpty(), qPrintable(QString::number(k)));
        QFile counted(rounds);
        QVERIFY(counted.open(QIODevice::ReadOnly));
        const int slowRounds = counted.readAll().toInt();
        QVERIFY(slowRounds > 0);
        for (int i = 0; i < slowRounds; ++i) QVERIFY2(!reread.setting(kSection, QStringLiteral("s-%1").arg(i) + u'0').isEmpty(), qPrintable(QString::number(i)));
        QCOMPARE(QDir(dir.filePath(QStringLiteral("history"))).entryList({QStringLiteral("*.htm")}, QDir::Files).size(), medals);
    }

    // A live copy's lock is waited for while it works, however old its file; a copy that
    // is stopped holding it is given up on, and its lock stays until it ends.
    void waitFollowsWhatTheHolderDoes()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("settings.ini")), lock = ini + QStringLiteral(".lock");
        const SettingsLock::Patience patience{400, 30000};
        {
            // Saving on a slow disk, under a lock file dated long ago.
            Holder slow;
            slow.start(lock, [&] {
                QFile f(lock);
                if (!f.open(QIODevice::ReadOnly) || !f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime))
                    _exit(1);
                safefile::calls().fsync = slowSync;
                IniText text;
                text.setValue(kSection, QStringLiteral("slow"), QStringLiteral("1"));
                if (safefile::replace(ini, text.text()) != safefile::Failure::None) _exit(1);
                _exit(0);
            });
            QElapsedTimer clock;
            clock.start();
            {
                const SettingsLock waited(lock, SettingsLock::Wait::WhileHolderWorks, patience);
                QCOMPARE(waited.state(), SettingsLock::Locked);
            }
            QVERIFY2(clock.elapsed() >= 2000, "the lock was taken from a copy that was saving");
            QVERIFY(slow.endedWell());
            QCOMPARE(SettingsStore(ini).setting(kSection, QStringLiteral("slow")), QStringLiteral("1"));
        }
        {
            Holder stopped;
            stopped.start(lock, [] { raise(SIGSTOP); });
            int status = 0;
            QCOMPARE(waitpid(stopped.pid, &status, WUNTRACED), stopped.pid);
            QVERIFY(WIFSTOPPED(status));
            QElapsedTimer clock;
            clock.start();
            QCOMPARE(SettingsLock(lock, SettingsLock::Wait::WhileHolderWorks, patience).state(), SettingsLock::Busy);
            QVERIFY(clock.elapsed() < 3000);
            QVERIFY(QFileInfo::exists(lock));
            // Killed, it holds nothing.
            kill(stopped.pid, SIGKILL);
            waitpid(stopped.pid, nullptr, 0);
            QCOMPARE(SettingsLock(lock, SettingsLock::Wait::No).state(), SettingsLock::Locked);
        }
    }

    // A copy stopped between opening the lock file and locking it holds nothing: the others
    // lock at once, and once it goes on it neither shares their lock nor removes their file.
    void copyStoppedBeforeLockingNeitherBlocksNorRobs()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("settings.ini")), lock = ini + QStringLiteral(".lock");
        const pid_t paused = fork();
        if (paused == 0) {
            SettingsLock::beforeLocking = [] {
                static bool once = false;
                if (!std::exchange(once, true)) raise(SIGSTOP);
            };
            _exit(SettingsStore(ini).saveSetting(kSection, QStringLiteral("paused"), QStringLiteral("1")) == safefile::Failure::None ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(waitpid(paused, &status, WUNTRACED), paused);
        QVERIFY(WIFSTOPPED(status));
        QVERIFY(QFileInfo::exists(lock));
        // Taken at once, let go, and taken again under a new file, while the paused copy has
        // the old one open.
        auto first = std::make_unique<SettingsLock>(lock, SettingsLock::Wait::No);
        QCOMPARE(first->state(), SettingsLock::Locked);
        first.reset();
        {
            const SettingsLock second(lock, SettingsLock::Wait::No);
            QCOMPARE(second.state(), SettingsLock::Locked);
            kill(paused, SIGCONT);
            QTest::qSleep(500);
            QCOMPARE(waitpid(paused, &status, WNOHANG), 0);
            QVERIFY2(SettingsStore(ini).setting(kSection, QStringLiteral("paused")).isEmpty(), "the paused copy saved under another's lock");
            QVERIFY2(QFileInfo::exists(lock), "the paused copy removed another's lock file");
        }
        QCOMPARE(waitpid(paused, &status, 0), paused);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QCOMPARE(SettingsStore(ini).setting(kSection, QStringLiteral("paused")), QStringLiteral("1"));
    }

    // A page handed in while another copy holds the settings lock keeps its record at once,
    // not after the medal's wait: a program killed during that wait has kept it.
    void recordIsKeptWhileTheMedalWaits()
    {
        QTemporaryDir dir;
        CopyProgramFolder(QStringLiteral(TAVORIN_PROGRAM_DIR), dir.path());
        Holder other;
        other.start(dir.filePath(QStringLiteral("settings.ini.lock")));
        QProcess driver;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
        driver.setProcessEnvironment(env);
        driver.start(QStringLiteral(TAVORIN_DRIVER), {QStringLiteral("--dir"), dir.path()});
        QVERIFY(driver.waitForStarted());
        driver.write(QStringLiteral("seed 7\nclock 2026-12-12 10:30:00\nwindow Form2 set Text2=947 click Command2\nstart\ntab 加减乘除\nnode q11\n"
                                    "click answer1\ntype answer1 8\ntype answer2 8\ntype answer3 6\ntype answer4 6\ntype answer5 3\ntype answer6 6\n"
                                    "type answer7 3\ntype answer8 4\ntype answer9 5\ntype answer10 7\ntick Timer1 3\nclick finish\nprint files history\n")
                         .toUtf8());
        driver.closeWriteChannel();
        const QDir history(dir.filePath(QStringLiteral("history")));
        QTRY_VERIFY_WITH_TIMEOUT(!history.entryList({QStringLiteral("*.htm")}, QDir::Files).isEmpty(), 30000);
        // Still waiting for the lock to save the medal.
        QTest::qWait(500);
        QCOMPARE(driver.state(), QProcess::Running);
        driver.kill();
        driver.waitForFinished();
        const QStringList records = history.entryList({QStringLiteral("*.htm")}, QDir::Files);
        QCOMPARE(records.size(), 1);
        QFile record(history.filePath(records[0]));
        QVERIFY(record.open(QIODevice::ReadOnly));
        QVERIFY(record.readAll().endsWith("\r\n"));
        other.release();
        QVERIFY(other.endedWell());
    }

    // A medal earned while another copy holds the lock never holds up the window: it is
    // saved as soon as the lock is let go, and no child is told anything.
    void medalNeverWaitsOnTheWindow()
    {
        TestProgram p;
        p.start();
        const QString lock = p.state->settings->fileName() + QStringLiteral(".lock");
        Holder other;
        other.start(lock);
        QElapsedTimer clock;
        clock.start();
        marking::StoreMedal(*p.state, QStringLiteral("加法/10以内加法-->用时9秒！-->2026/5/5"));
        QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(p.state->session.awardCount, 0L);
        QTest::qWait(300);
        other.release();
        QVERIFY(other.endedWell());
        QTRY_COMPARE_WITH_TIMEOUT(p.state->session.awardCount, 1L, 10000);
        QCOMPARE(SettingsStore(p.state->settings->fileName()).setting(kSection, QStringLiteral("第1个")),
                 QStringLiteral("加法/10以内加法-->用时9秒！-->2026/5/5"));
        QCOMPARE(p.ui.shown, QStringList());
    }
};

QTEST_GUILESS_MAIN(SettingsKeptTest)
#include "settings_kept_test.moc"
