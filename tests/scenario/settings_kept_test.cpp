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

// A copy of the program that takes the lock as QLockFile does (make the file, lock it,
// write its owner in it) but is slow between making the file and writing its owner, as on
// a busy disk; then reads, changes and saves the settings and lets the lock go.
bool slowCopy(const QString& ini, const QString& prefix, int rounds, const std::function<bool()>& stop = {})
{
    const QByteArray lock = native(ini + QStringLiteral(".lock"));
    const QByteArray owner = QByteArray::number(getpid()) + '\n' + QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).fileName().toUtf8()
        + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
    auto* random = QRandomGenerator::global();
    for (int i = 0; i < rounds; ++i) {
        int fd = -1;
        while ((fd = open(lock.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666)) < 0) {
            if (errno != EEXIST || (stop && stop())) return false;
            usleep(1000 + random->bounded(4000));
        }
        usleep(random->bounded(20000));
        if (flock(fd, LOCK_EX | LOCK_NB) != 0 || write(fd, owner.constData(), size_t(owner.size())) != owner.size()) return false;
        IniText text;
        text.parse(safefile::read(ini, 1 << 24).value_or(QByteArray()));
        text.setValue(kSection, prefix + QString::number(i), QStringLiteral("x"));
        if (safefile::replace(ini, text.text()) != safefile::Failure::None) return false;
        usleep(random->bounded(5000));
        unlink(lock.constData());
        close(fd);
    }
    return true;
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

    // What no copy of the program leaves as the lock neither hangs a save nor drops it; a
    // folder with the user's files in it is kept.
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
            while (!stopped() && slowCopy(ini, QStringLiteral("s-%1").arg(n), 1, stopped)) {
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

    // A lock left by a copy that is gone is taken over at once; one a live copy holds is
    // waited for, however old it is, and never taken from it.
    void goneCopiesLocksAreTakenLiveOnesWaitedFor()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("settings.ini")), lock = ini + QStringLiteral(".lock");
        // A copy killed while it held the lock.
        const pid_t gone = fork();
        if (gone == 0) {
            QLockFile l(lock);
            l.setStaleLockTime(0);
            if (l.tryLock(0)) raise(SIGKILL);
            _exit(1);
        }
        waitpid(gone, nullptr, 0);
        QVERIFY(QFileInfo::exists(lock));
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(SettingsStore(ini).saveSetting(kSection, QStringLiteral("a"), QStringLiteral("1")), safefile::Failure::None);
        QVERIFY(clock.elapsed() < 2000);

        // A live copy holding a lock made long ago, until it ends a while later.
        int ready[2];
        QCOMPARE(pipe(ready), 0);
        const pid_t live = fork();
        if (live == 0) {
            QLockFile l(lock);
            if (!l.tryLock(0)) _exit(1);
            const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
            QFile f(lock);
            if (!f.open(QIODevice::ReadOnly) || !f.setFileTime(old, QFileDevice::FileModificationTime)) _exit(1);
            (void)!write(ready[1], "x", 1);
            usleep(1500 * 1000);
            // What it saves while it holds the lock is kept.
            IniText text;
            text.parse(safefile::read(ini, 1 << 24).value_or(QByteArray()));
            text.setValue(kSection, QStringLiteral("live"), QStringLiteral("1"));
            _exit(safefile::replace(ini, text.text()) == safefile::Failure::None ? 0 : 1);
        }
        char c;
        QCOMPARE(read(ready[0], &c, 1), 1);
        clock.restart();
        QCOMPARE(SettingsStore(ini).saveSetting(kSection, QStringLiteral("b"), QStringLiteral("2")), safefile::Failure::None);
        QVERIFY(clock.elapsed() >= 1000);
        int status = 0;
        waitpid(live, &status, 0);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        const SettingsStore reread(ini);
        QCOMPARE(reread.setting(kSection, QStringLiteral("live")), QStringLiteral("1"));
        QCOMPARE(reread.setting(kSection, QStringLiteral("b")), QStringLiteral("2"));

        // A live copy that keeps it far longer than any save: the wait ends, its lock stays.
        int held[2], done[2];
        QVERIFY(pipe(held) == 0 && pipe(done) == 0);
        const pid_t keeper = fork();
        if (keeper == 0) {
            QLockFile l(lock);
            if (!l.tryLock(0)) _exit(1);
            (void)!write(held[1], "x", 1);
            (void)!read(done[0], &c, 1);
            _exit(0);
        }
        QCOMPARE(read(held[0], &c, 1), 1);
        QCOMPARE(SettingsLock(lock, 300).state(), SettingsLock::Busy);
        QVERIFY(QFileInfo::exists(lock));
        (void)!write(done[1], "x", 1);
        waitpid(keeper, &status, 0);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
};

QTEST_GUILESS_MAIN(SettingsKeptTest)
#include "settings_kept_test.moc"
