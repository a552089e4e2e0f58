// The real window with a pipe or a huge file in place of what its web view loads itself: the
// program starts, shows what it can, and quits, as it does without a view.
#include "support/program_copy.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {
// Full marks on the first page of 10以内加法 (its answers with seed 7): the score line shows
// the medal picture zimu/jb.gif.
const QString kFullMarks = QStringLiteral(
    "seed 7\nclock 2026-12-12 10:30:00\nwindow Form2 set Text2=947 click Command2\nstart\nprint text\ntab 加减乘除\nnode q11\n"
    "click answer1\ntype answer1 8\ntype answer2 8\ntype answer3 6\ntype answer4 6\ntype answer5 3\ntype answer6 6\ntype answer7 3\n"
    "type answer8 4\ntype answer9 5\ntype answer10 7\ntick Timer1 21\nclick finish\nprint images\nprint messages\n");
} // namespace

class ForeignFilesTest : public QObject {
    Q_OBJECT
private slots:
    void foreignFilesNeitherHangNorSwamp_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("what");
        QTest::newRow("pipe as help.htm") << "help.htm" << "pipe";
        QTest::newRow("pipe as zimu/jb.gif") << "zimu/jb.gif" << "pipe";
        QTest::newRow("10 MB help.htm") << "help.htm" << "huge";
        QTest::newRow("1 GB sparse zimu/jb.gif") << "zimu/jb.gif" << "sparse";
    }
    void foreignFilesNeitherHangNorSwamp()
    {
        QFETCH(QString, name);
        QFETCH(QString, what);
        QTemporaryDir dir;
        CopyProgramFolder(QStringLiteral(TAVORIN_PROGRAM_DIR), dir.path());
        const QString path = dir.filePath(name);
        QFile::remove(path);
        if (what == QLatin1String("pipe")) {
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            if (what == QLatin1String("huge")) {
                const QByteArray line = QByteArray("<p>很长的一页</p>\r\n").repeated(1000);
                while (f.size() < 10 * 1024 * 1024) f.write(line);
            } else {
                QVERIFY(f.resize(1LL << 30));
            }
        }
        QProcess driver;
        driver.start(QStringLiteral(TAVORIN_DRIVER), {QStringLiteral("--gui"), QStringLiteral("--dir"), dir.path()});
        QVERIFY(driver.waitForStarted());
        driver.write(kFullMarks.toUtf8());
        driver.closeWriteChannel();
        QElapsedTimer clock;
        clock.start();
        const bool finished = driver.waitForFinished(45000);
        if (!finished) {
            driver.kill();
            driver.waitForFinished();
        }
        const QString out = QString::fromUtf8(driver.readAllStandardOutput());
        QVERIFY2(finished, qPrintable(QStringLiteral("the program did not quit: ") + out.left(500)));
        QVERIFY2(!out.contains(QStringLiteral("error:")), qPrintable(out));
        // The start page that cannot be shown is said to be so, as without a view.
        if (name == QLatin1String("help.htm")) QVERIFY2(out.contains(QStringLiteral("== text\n无法显示此页\\r\\n")), qPrintable(out.left(500)));
        // The page was marked and its medal shown, though its picture is not.
        QVERIFY2(out.contains(QStringLiteral("== images\nApp.Path/zimu/jb.gif\t%1\n").arg(name == QLatin1String("help.htm") ? 1 : 0)), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("你是否想把你的100分成绩提交到网站")), qPrintable(out));
    }

    // The real window keeps its place in the settings file when it closes: one that cannot be
    // read (here larger than any settings) stays as it was, and the child reads why, once.
    void unreadableSettingsOutlastTheWindow()
    {
        QTemporaryDir dir;
        CopyProgramFolder(QStringLiteral(TAVORIN_PROGRAM_DIR), dir.path());
        const QString ini = dir.filePath(QStringLiteral("settings.ini"));
        const auto bytes = [&] {
            QFile f(ini);
            return f.open(QIODevice::ReadOnly) ? QByteArray::number(f.size()) + ':' + f.read(4096) : QByteArray("<none>");
        };
        {
            QFile f(ini);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[jb]\nnum=1\n%U7B2C1%U4E2A=a/b-->用时5秒！-->2026/5/3\n");
            QVERIFY(f.resize(17 * 1024 * 1024));
        }
        const QByteArray before = bytes();
        QProcess driver;
        driver.start(QStringLiteral(TAVORIN_DRIVER), {QStringLiteral("--gui"), QStringLiteral("--dir"), dir.path()});
        QVERIFY(driver.waitForStarted());
        driver.write(kFullMarks.toUtf8());
        driver.closeWriteChannel();
        QVERIFY(driver.waitForFinished(45000));
        const QString out = QString::fromUtf8(driver.readAllStandardOutput());
        QVERIFY2(out.contains(QStringLiteral("== messages\n提示\t设置文件打不开，为了不弄丢里面原有的奖牌，程序这次不会往里面保存新的奖牌和设置。\tOK\tOK\n"
                                             "提示\t你是否想把你的100分成绩提交到网站和其他同学比比看看谁的速度更快？\tYesNo\tNo\n")),
                 qPrintable(out));
        QCOMPARE(bytes(), before);
    }
};

QTEST_GUILESS_MAIN(ForeignFilesTest)
#include "foreign_files_test.moc"
