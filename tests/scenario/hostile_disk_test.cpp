// The program on a full disk, a read-only folder, pipes in place of its files and two
// copies on one folder: nothing a child earned is lost without a word, nothing hangs.
#include "fixtures/marking/marking_support.h"
#include "marking/awards.h"
#include "platform/settings_store.h"
#include "support/program_copy.h"
#include "support/tmpfs_mount.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Run {
    bool finished = false;
    QString out;
};

// The driver on the folder, with the script on its input; killed when it takes longer
// than the time given (a read that waits for ever).
Run drive(const QString& dir, const QString& script, const QString& dataHome, int timeoutMs = 60000)
{
    QProcess driver;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    driver.setProcessEnvironment(env);
    driver.start(QStringLiteral(TAVORIN_DRIVER), {QStringLiteral("--dir"), dir});
    Run r;
    if (!driver.waitForStarted()) return r;
    driver.write(script.toUtf8());
    driver.closeWriteChannel();
    r.finished = driver.waitForFinished(timeoutMs);
    if (!r.finished) {
        driver.kill();
        driver.waitForFinished();
    }
    r.out = QString::fromUtf8(driver.readAllStandardOutput());
    return r;
}

// The lines after "== NAME" up to the next header.
QStringList section(const QString& out, const QString& name)
{
    const QStringList lines = out.split(u'\n');
    QStringList found;
    bool in = false;
    for (const QString& l : lines) {
        if (l.startsWith(QStringLiteral("== "))) {
            in = l == QStringLiteral("== ") + name;
            continue;
        }
        if (in && !l.isEmpty()) found << l;
    }
    return found;
}

// Log in as the advanced user, earn full marks, upload them, change the password and the
// start page's colour: every file the program writes is written once.
const QString kEverySave = QStringLiteral(R"(seed 7
clock 2026-12-12 10:30:00
window Form2 set Text2=947 click Command2
window Form5 set Text1=小明 select Combo1=0 select Combo2=4 check Option2 click Command1 click Timer1
window frmPassword set Text1=947 set Text2=123 click Command1
window frmOption set Text1=#00FF00 click Command1
%1
start
tab 加减乘除
node q11
click answer1
type answer1 8
type answer2 8
type answer3 6
type answer4 6
type answer5 3
type answer6 6
type answer7 3
type answer8 4
type answer9 5
type answer10 7
tick Timer1 21
click finish
toolbar w1
toolbar w2
print messages
print state AwardCount
print files history
)");

const QStringList kUserFiles{QStringLiteral("tvnlogin.ini"), QStringLiteral("help.htm"), QStringLiteral("install.id"),
                             QStringLiteral("上传用户名.txt"), QStringLiteral("settings.ini")};

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

QStringList temporaries(const QString& folder)
{
    static const QRegularExpression tmp(QStringLiteral("(?:tvnlogin\\.ini|help\\.htm|install\\.id|上传用户名\\.txt|settings\\.ini|\\.htm)\\.tavorin-save-[A-Za-z0-9]{6}$"));
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        if (tmp.match(p).hasMatch()) found << p;
    }
    return found;
}

// The folder's user files as they were before the run.
void prepareUserFiles(const QString& prog)
{
    QDir().mkpath(prog + QStringLiteral("/history"));
    QFile id(prog + QStringLiteral("/install.id"));
    QVERIFY(id.open(QIODevice::WriteOnly));
    id.write("old-id\r\n");
    id.close();
    SettingsStore(prog + QStringLiteral("/settings.ini"))
        .saveSettings(QStringLiteral("jb"), {{QStringLiteral("第1个"), QStringLiteral("旧的奖牌")}, {QStringLiteral("num"), QStringLiteral("1")}});
}

} // namespace

class HostileDiskTest : public QObject {
    Q_OBJECT
private slots:
    // A full disk: every save fails, each says so, and every file is as it was.
    void fullDiskKeepsEveryFileAndSaysSo()
    {
        QTemporaryDir base;
        Mount m;
        const QString prog = base.filePath(QStringLiteral("prog"));
        MOUNT_OR_SKIP(m, prog, QStringLiteral("size=24m"));
        CopyProgramFolder(QStringLiteral(TAVORIN_PROGRAM_DIR), prog);
        prepareUserFiles(prog);
        QHash<QString, QByteArray> before;
        for (const QString& n : kUserFiles) before[n] = bytesOf(prog + u'/' + n);
        // Fill what is left.
        QFile filler(prog + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(64 * 1024, 'x');
        while (filler.write(block) == block.size()) {}
        filler.close();

        // The record is written before the upload question; the medal and the record lost
        // for one cause are told in one message.
        const Run r = drive(prog, kEverySave.arg(QStringLiteral("answer OK\nanswer Yes")), base.filePath(QStringLiteral("data")));
        QVERIFY(r.finished);
        QCOMPARE(section(r.out, QStringLiteral("messages")),
                 (QStringList{QStringLiteral("提示\t磁盘已满，这次的做题记录没有保存，这次得到的奖牌也没有保存。\tOK\tOK"),
                              QStringLiteral("提示\t你是否想把你的100分成绩提交到网站和其他同学比比看看谁的速度更快？\tYesNo\tYes"),
                              QStringLiteral("提示\t磁盘已满，姓名、省份和年级没有保存。\tOK\tOK"),
                              QStringLiteral("提示\t程序自带的成绩网站没能打开成绩文件（磁盘可能满了，或者文件夹不能写入），成绩没有上传。\tOK\tOK"),
                              QStringLiteral("提示\t磁盘已满，新密码没有保存。\tOK\tOK"),
                              QStringLiteral("提示\t磁盘已满，首页的背景颜色没有保存。\tOK\tOK")}));
        QCOMPARE(section(r.out, QStringLiteral("state AwardCount")), QStringList{QStringLiteral("1")});
        QCOMPARE(section(r.out, QStringLiteral("files history")), QStringList());
        for (const QString& n : kUserFiles) QVERIFY2(bytesOf(prog + u'/' + n) == before[n], qPrintable(n));
        QCOMPARE(temporaries(prog), QStringList());
    }

    // A read-only program folder: the user's files go to the user's data folder, the shipped
    // files are read as before, and the next start finds what the first one saved.
    void readOnlyFolderKeepsTheUsersFilesInTheDataFolder()
    {
        QTemporaryDir base;
        Mount m;
        const QString prog = base.filePath(QStringLiteral("prog"));
        MOUNT_OR_SKIP(m, prog, QStringLiteral("size=24m"));
        CopyProgramFolder(QStringLiteral(TAVORIN_PROGRAM_DIR), prog);
        QVERIFY(m.remountReadOnly());
        const QString data = base.filePath(QStringLiteral("data"));
        const Run r = drive(prog, kEverySave.arg(QStringLiteral("answer Yes")), data);
        QVERIFY(r.finished);
        // The start page stays beside the program, so its colour cannot be changed.
        QCOMPARE(section(r.out, QStringLiteral("messages")),
                 (QStringList{QStringLiteral("提示\t你是否想把你的100分成绩提交到网站和其他同学比比看看谁的速度更快？\tYesNo\tYes"),
                              QStringLiteral("提示\t没有写入权限，首页的背景颜色没有保存。\tOK\tOK")}));
        QCOMPARE(section(r.out, QStringLiteral("state AwardCount")), QStringList{QStringLiteral("1")});
        QCOMPARE(section(r.out, QStringLiteral("files history")).size(), 1);
        const QString own = data + QStringLiteral("/tavorin-driver");
        for (const QString& n : kUserFiles + QStringList{QStringLiteral("results.sqlite")})
            QVERIFY2(QFileInfo(own + u'/' + n).isFile() == (n != QLatin1String("help.htm")), qPrintable(n));
        QCOMPARE(QDir(own + QStringLiteral("/history")).entryList(QDir::Files).size(), 1);

        // The next start: the new password, the medal and the record are there.
        const Run again = drive(prog, QStringLiteral("window Form2 set Text2=123 click Command2\nstart\nprint messages\nprint state AwardCount\n"
                                                     "toolbar w14\nprint text\n"),
                                data);
        QVERIFY(again.finished);
        QCOMPARE(section(again.out, QStringLiteral("messages")), QStringList());
        QCOMPARE(section(again.out, QStringLiteral("state AwardCount")), QStringList{QStringLiteral("1")});
        QVERIFY2(again.out.contains(QStringLiteral("12月12日__加法__10以内加法__100分")), qPrintable(again.out));
    }

    // Neither the program folder nor the user's data folder can be written: said once at start-up.
    void nowhereToSaveIsSaidOnceAtStartUp()
    {
        QTemporaryDir base;
        Mount m;
        const QString prog = base.filePath(QStringLiteral("prog"));
        MOUNT_OR_SKIP(m, prog, QStringLiteral("size=24m"));
        CopyProgramFolder(QStringLiteral(TAVORIN_PROGRAM_DIR), prog);
        QVERIFY(m.remountReadOnly());
        // A data folder inside the read-only one cannot be made.
        const Run r = drive(prog, kEverySave.arg(QStringLiteral("answer OK\nanswer No")), prog + QStringLiteral("/data"));
        QVERIFY(r.finished);
        const QStringList messages = section(r.out, QStringLiteral("messages"));
        QCOMPARE(messages.value(0), QStringLiteral("提示\t程序文件夹和用户数据文件夹都不能写入，做题记录、奖牌和设置都不会保存。\tOK\tOK"));
        QCOMPARE(messages.filter(QStringLiteral("都不能写入")).size(), 1);
        // That said it: no more boxes for the record and the medal of each page.
        QCOMPARE(messages.filter(QRegularExpression(QStringLiteral("(做题记录|奖牌).*没有保存"))), QStringList());
        QCOMPARE(messages.size(), 4);
    }

    // A results file that is no database is said to be damaged, not blamed on the disk.
    void damagedResultsFileIsCalledDamaged()
    {
        QTemporaryDir base;
        const QString prog = base.filePath(QStringLiteral("prog"));
        CopyProgramFolder(QStringLiteral(TAVORIN_PROGRAM_DIR), prog);
        QFile results(prog + QStringLiteral("/results.sqlite"));
        QVERIFY(results.open(QIODevice::WriteOnly));
        results.write(QByteArray(5000, 'x'));
        results.close();
        const Run r = drive(prog, kEverySave.arg(QStringLiteral("answer Yes")), base.filePath(QStringLiteral("data")));
        QVERIFY(r.finished);
        QCOMPARE(section(r.out, QStringLiteral("messages")),
                 (QStringList{QStringLiteral("提示\t你是否想把你的100分成绩提交到网站和其他同学比比看看谁的速度更快？\tYesNo\tYes"),
                              QStringLiteral("提示\t程序自带的成绩网站的成绩文件 results.sqlite 坏了，成绩没有上传。\tOK\tOK")}));
    }

    // A pipe in place of a data file is read as missing: the start-up and the first click
    // that reads it go on.
    void pipeInPlaceOfADataFileNeverHangs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("script");
        const QString startUp = QStringLiteral("start\nprint pane\n");
        QTest::newRow("settings.ini") << "settings.ini" << startUp;
        QTest::newRow("tvnlogin.ini") << "tvnlogin.ini" << startUp;
        QTest::newRow("help.htm") << "help.htm" << startUp;
        QTest::newRow("install.id") << "install.id" << kEverySave.arg(QStringLiteral("answer Yes"));
        QTest::newRow("1.txt") << "1.txt" << startUp + QStringLiteral("tab 同步教学\nprint tree\n");
        QTest::newRow("zimu/单位.txt") << "zimu/单位.txt" << startUp + QStringLiteral("tab 同步教学\nnode q8794609\nprint text\n");
        QTest::newRow("一年级应用题.txt") << "一年级应用题.txt" << startUp + QStringLiteral("tab 应用题\nnode q57\nprint text\n");
    }
    void pipeInPlaceOfADataFileNeverHangs()
    {
        QFETCH(QString, name);
        QFETCH(QString, script);
        QTemporaryDir base;
        const QString prog = base.filePath(QStringLiteral("prog"));
        CopyProgramFolder(QStringLiteral(TAVORIN_PROGRAM_DIR), prog);
        const QString path = prog + u'/' + name;
        QFile::remove(path);
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        const Run r = drive(prog, script + QStringLiteral("print status\n"), base.filePath(QStringLiteral("data")), 30000);
        QVERIFY2(r.finished, "the program waited on the pipe");
        QVERIFY2(!r.out.contains(QStringLiteral("error:")), qPrintable(r.out.left(2000)));
        QVERIFY(r.out.contains(QStringLiteral("== status")));
    }

    // Two copies of the program on one folder, handing in full marks at the same second
    // with the same random numbers: every medal and every record is kept.
    void twoCopiesMarkingAtOnceLoseNothing()
    {
        QTemporaryDir shared;
        CopyProgramFolder(QStringLiteral(TAVORIN_PROGRAM_DIR), shared.path());
        constexpr int kPages = 40;
        const auto copy = [&] {
            marking_test::Session s;
            s.state->folder.setRoot(shared.path());
            s.state->settings->setFileName(shared.filePath(QStringLiteral("settings.ini")));
            for (int page = 0; page < kPages; ++page) {
                s.show(QStringLiteral("q11"), marking_test::plainPage(marking_test::numbers(2, 10)));
                s.answerAll(10);
                for (int t = 0; t < 3; ++t) s.state->stopwatch.fire();
                s.handIn();
            }
            // As the program ends: a medal still waiting for the other copy's lock is saved.
            s.state->settings->waitForSaves();
            _exit(s.ui.shown.filter(QStringLiteral("没有保存")).isEmpty() ? 0 : 1);
        };
        pid_t pids[2];
        for (pid_t& pid : pids) {
            pid = fork();
            if (pid == 0) copy();
        }
        for (const pid_t pid : pids) {
            int status = 0;
            QElapsedTimer clock;
            clock.start();
            while (waitpid(pid, &status, WNOHANG) == 0) {
                if (clock.elapsed() > 120000) {
                    kill(pid, SIGKILL);
                    waitpid(pid, &status, 0);
                    break;
                }
                QTest::qSleep(20);
            }
            QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, "a copy was told a save failed, or did not finish");
        }
        const SettingsStore store(shared.filePath(QStringLiteral("settings.ini")));
        QCOMPARE(store.setting(QStringLiteral("jb"), QStringLiteral("num")), QString::number(2 * kPages));
        QStringList texts = store.keys(QStringLiteral("jb")).filter(QRegularExpression(QStringLiteral("^第\\d+个$")));
        QCOMPARE(texts.size(), 2 * kPages);
        QCOMPARE(QDir(shared.filePath(QStringLiteral("history"))).entryList({QStringLiteral("*.htm")}, QDir::Files).size(), 2 * kPages);
    }
};

QTEST_GUILESS_MAIN(HostileDiskTest)
#include "hostile_disk_test.moc"
