// The first start on a program folder that cannot be written: the user's files beside the
// program (password, medals, records) are carried over to the user's data folder, or, when
// that folder has no room for them, still read where they are, and the child is told.
#include "base/text_file.h"
#include "platform/settings_store.h"
#include "shell/dialogs/password_file.h"
#include "support/program_copy.h"
#include "support/tmpfs_mount.h"

#include <QProcess>
#include <QtTest>

namespace {

const QStringList kRecords{QStringLiteral("12月1日__加法__10以内加法__100__11.htm"), QStringLiteral("12月2日__减法__10以内减法__90__22.htm")};

// The driver on the folder with the script; its output.
QString drive(const QString& dir, const QString& dataHome, const QString& script, const QString& startedIn = QString(),
              const QString& home = QString())
{
    QProcess driver;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    if (!home.isEmpty()) env.insert(QStringLiteral("HOME"), home);
    driver.setProcessEnvironment(env);
    if (!startedIn.isEmpty()) driver.setWorkingDirectory(startedIn);
    driver.start(QStringLiteral(TAVORIN_DRIVER), {QStringLiteral("--dir"), dir});
    if (!driver.waitForStarted()) return QString();
    driver.write(script.toUtf8());
    driver.closeWriteChannel();
    if (!driver.waitForFinished(60000)) driver.kill();
    driver.waitForFinished();
    return QString::fromUtf8(driver.readAllStandardOutput());
}

// The lines after "== NAME" up to the next header.
QStringList section(const QString& out, const QString& name)
{
    QStringList found;
    bool in = false;
    for (const QString& l : out.split(u'\n')) {
        if (l.startsWith(QStringLiteral("== "))) {
            in = l == QStringLiteral("== ") + name;
            continue;
        }
        if (in && !l.isEmpty()) found << l;
    }
    return found;
}

} // namespace

class FirstStartTest : public QObject {
    Q_OBJECT
private slots:
    void usersFilesOutlastAReadOnlyProgramFolder_data()
    {
        QTest::addColumn<bool>("dataFull");
        QTest::newRow("room in the data folder") << false;
        QTest::newRow("data folder full") << true;
    }
    void usersFilesOutlastAReadOnlyProgramFolder()
    {
        QFETCH(bool, dataFull);
        QTemporaryDir base;
        Mount prog, data;
        const QString progDir = base.filePath(QStringLiteral("prog")), dataDir = base.filePath(QStringLiteral("data"));
        MOUNT_OR_SKIP(prog, progDir, QStringLiteral("size=24m"));
        CopyProgramFolder(QStringLiteral(TAVORIN_PROGRAM_DIR), progDir);
        // The parent's password, two medals and two records, from the time the folder could be written.
        QVERIFY(passwordfile::write(progDir + QStringLiteral("/tvnlogin.ini"), QStringLiteral("123")));
        SettingsStore(progDir + QStringLiteral("/settings.ini"))
            .saveSettings(QStringLiteral("jb"), {{QStringLiteral("第1个"), QStringLiteral("甲")}, {QStringLiteral("第2个"), QStringLiteral("乙")},
                                                 {QStringLiteral("num"), QStringLiteral("2")}});
        QVERIFY(QDir().mkpath(progDir + QStringLiteral("/history")));
        for (const QString& r : kRecords) QVERIFY(textfile::writeGbk(progDir + QStringLiteral("/history/") + r, QStringLiteral("记录")));
        QVERIFY(prog.remountReadOnly());
        if (dataFull) {
            MOUNT_OR_SKIP(data, dataDir, QStringLiteral("size=64k"));
            FillUp(dataDir);
        }
        const QString script = QStringLiteral("window Form2 set Text2=123 click Command2\nstart\nprint messages\nprint state PassWordOld\n"
                                              "print state Password\nprint state AwardCount\ntoolbar w14\nprint text\n");
        const QString out = drive(progDir, dataDir, script);
        QCOMPARE(section(out, QStringLiteral("messages")),
                 dataFull ? QStringList{QStringLiteral("提示\t磁盘已满，没能把密码、奖牌和做题记录复制到用户数据文件夹。程序会接着使用程序文件夹里原有的，"
                                                       "但是改动不会保存。\tOK\tOK")}
                          : QStringList());
        QCOMPARE(section(out, QStringLiteral("state PassWordOld")), QStringList{QStringLiteral("123")});
        QCOMPARE(section(out, QStringLiteral("state Password")), QStringList{QStringLiteral("123")});
        QCOMPARE(section(out, QStringLiteral("state AwardCount")), QStringList{QStringLiteral("2")});
        const QString list = section(out, QStringLiteral("text")).join(u'\n');
        QVERIFY2(list.contains(QStringLiteral("12月1日__加法__10以内加法__100分")) && list.contains(QStringLiteral("12月2日__减法__10以内减法__90分")),
                 qPrintable(out));
        // The next start finds them again, and the parent's password still opens the advanced user.
        const QString again = drive(progDir, dataDir, script);
        QCOMPARE(section(again, QStringLiteral("state Password")), QStringList{QStringLiteral("123")});
        QCOMPARE(section(again, QStringLiteral("state AwardCount")), QStringList{QStringLiteral("2")});
        QVERIFY(section(again, QStringLiteral("text")).join(u'\n').contains(QStringLiteral("12月2日__减法__10以内减法__90分")));
    }

    // A relative XDG_DATA_HOME is no place at all (the XDG rules say to ignore it): the user's
    // files go to the usual folder in the home, whatever folder the program is started from.
    void relativeDataHomeIsIgnored()
    {
        QTemporaryDir base;
        Mount prog;
        const QString progDir = base.filePath(QStringLiteral("prog")), home = base.filePath(QStringLiteral("home"));
        MOUNT_OR_SKIP(prog, progDir, QStringLiteral("size=24m"));
        CopyProgramFolder(QStringLiteral(TAVORIN_PROGRAM_DIR), progDir);
        QVERIFY(prog.remountReadOnly());
        const QString first = base.filePath(QStringLiteral("first")), second = base.filePath(QStringLiteral("second"));
        QVERIFY(QDir().mkpath(first) && QDir().mkpath(second) && QDir().mkpath(home));
        const QString earn = QStringLiteral(
            "seed 7\nclock 2026-12-12 10:30:00\nwindow Form2 set Text2=947 click Command2\nstart\ntab 加减乘除\nnode q11\nclick answer1\n"
            "type answer1 8\ntype answer2 8\ntype answer3 6\ntype answer4 6\ntype answer5 3\ntype answer6 6\ntype answer7 3\ntype answer8 4\n"
            "type answer9 5\ntype answer10 7\ntick Timer1 21\nclick finish\nprint messages\nprint state AwardCount\n");
        const QString out = drive(progDir, QStringLiteral("data"), earn, first, home);
        QCOMPARE(section(out, QStringLiteral("state AwardCount")), QStringList{QStringLiteral("1")});
        QCOMPARE(QDir(first).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        QVERIFY(QFileInfo(home + QStringLiteral("/.local/share/tavorin-driver/settings.ini")).isFile());
        const QString again = drive(progDir, QStringLiteral("data"), QStringLiteral("start\nprint state AwardCount\ntoolbar w14\nprint text\n"), second, home);
        QCOMPARE(section(again, QStringLiteral("state AwardCount")), QStringList{QStringLiteral("1")});
        QVERIFY2(again.contains(QStringLiteral("12月12日__加法__10以内加法__100分")), qPrintable(again));
    }
};

QTEST_GUILESS_MAIN(FirstStartTest)
#include "first_start_test.moc"
