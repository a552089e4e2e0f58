// The build's data step: authored data reaches the program folder on every build, but
// what the program itself wrote there (password, start-page colour, upload details,
// history records) survives a rebuild; a page's own style sheet and script from its
// folder are put into the page.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtTest>

namespace {
void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

int runDataCopy(const QString& from, const QString& to)
{
    QProcess p;
    p.start(QStringLiteral(TAVORIN_DATACOPY), {from, to});
    if (!p.waitForFinished(30000)) return -1;
    return p.exitCode();
}
} // namespace

class DataCopyTest : public QObject {
    Q_OBJECT
private slots:
    // A file first copied, then changed in the program folder (as the program would) and
    // in the data (as an author would), then the build runs again.
    void rebuildKeepsWhatTheProgramWrote_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("programWrites");
        QTest::newRow("password") << "tvnlogin.ini" << true;
        QTest::newRow("start page with its colour") << "help.htm" << true;
        QTest::newRow("upload details") << "上传用户名.txt" << true;
        QTest::newRow("a page of the data") << "zimu/page.htm" << false;
        QTest::newRow("a text of the data") << "1.txt" << false;
        QTest::newRow("a picture") << "pic/a.gif" << false;
    }
    void rebuildKeepsWhatTheProgramWrote()
    {
        QFETCH(QString, file);
        QFETCH(bool, programWrites);
        QTemporaryDir data, program;
        write(data.filePath(file), "authored\n");
        QCOMPARE(runDataCopy(data.path(), program.path()), 0);
        // A fresh folder gets every file.
        const QByteArray firstCopy = read(program.filePath(file));
        QVERIFY(firstCopy.startsWith("authored"));
        // Not yet changed by the program: a new authored version still arrives.
        write(data.filePath(file), "authored, second version\n");
        QCOMPARE(runDataCopy(data.path(), program.path()), 0);
        QVERIFY2(read(program.filePath(file)).startsWith("authored, second version"), read(program.filePath(file)).constData());

        write(program.filePath(file), "written by the program\r\n");
        write(data.filePath(file), "authored again\n");
        QCOMPARE(runDataCopy(data.path(), program.path()), 0);
        const QByteArray now = read(program.filePath(file));
        if (programWrites) QCOMPARE(now, QByteArray("written by the program\r\n"));
        else QVERIFY2(now.startsWith("authored again"), now.constData());

        // Gone from the data: the data's own file goes, the program's stays.
        QVERIFY(QFile::remove(data.filePath(file)));
        QCOMPARE(runDataCopy(data.path(), program.path()), 0);
        QCOMPARE(QFile::exists(program.filePath(file)), programWrites);
    }

    // A program file already in the folder when the data step first meets it (an older
    // build, a copied folder) may hold the program's writing: it is kept.
    void unknownProgramFileIsKept()
    {
        QTemporaryDir data, program;
        write(data.filePath(QStringLiteral("tvnlogin.ini")), "64\n59\n62\n\n");
        write(program.filePath(QStringLiteral("tvnlogin.ini")), "56\r\n57\r\n\r\n");
        QCOMPARE(runDataCopy(data.path(), program.path()), 0);
        QCOMPARE(read(program.filePath(QStringLiteral("tvnlogin.ini"))), QByteArray("56\r\n57\r\n\r\n"));
    }

    // The history folder is the program's alone: never written, never cleaned.
    void historyIsNeverTouched()
    {
        QTemporaryDir data, program;
        write(data.filePath(QStringLiteral("help.htm")), "authored\n");
        write(data.filePath(QStringLiteral("history/from-data.htm")), "authored\n");
        write(program.filePath(QStringLiteral("history/2026-12-12 1.htm")), "a record");
        write(program.filePath(QStringLiteral(".datafiles")), "history/2026-12-12 1.htm\nhelp.htm");
        QCOMPARE(runDataCopy(data.path(), program.path()), 0);
        QCOMPARE(read(program.filePath(QStringLiteral("history/2026-12-12 1.htm"))), QByteArray("a record"));
        QVERIFY(!QFile::exists(program.filePath(QStringLiteral("history/from-data.htm"))));
        QCOMPARE(runDataCopy(data.path(), program.path()), 0);
        QCOMPARE(read(program.filePath(QStringLiteral("history/2026-12-12 1.htm"))), QByteArray("a record"));
    }

    // The games open without fetching their shared files: each page carries them. A link
    // that cannot be taken in (missing file, another folder, text that would end the
    // element early) stays a link, which still works.
    void pagesCarryTheirFoldersStyleAndScript_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("carried");
        QTest::newRow("style sheet") << R"(<link rel="stylesheet" href="game.css">)" << "game.css"
                                     << "#stage {color: red}\n/* 舞台 */\n" << true;
        QTest::newRow("script") << R"(<script src="game.js" charset="gbk"></script>)" << "game.js"
                                << "var 题 = '开始';\nif (1 < 2) game = {};\n" << true;
        QTest::newRow("script ending the element early") << R"(<script src="game.js"></script>)" << "game.js"
                                                         << "var s = '</script>';\n" << false;
        QTest::newRow("missing file") << R"(<link rel="stylesheet" href="gone.css">)" << QString() << QString() << false;
        QTest::newRow("another folder") << R"(<script src="../game.js"></script>)" << "../game.js" << "var x = 1;\n" << false;
    }
    void pagesCarryTheirFoldersStyleAndScript()
    {
        QFETCH(QString, link);
        QFETCH(QString, file);
        QFETCH(QString, text);
        QFETCH(bool, carried);
        QTemporaryDir data, program;
        const QString page = QStringLiteral("<html>\n<head>\n<title>游戏</title>\n%1\n</head>\n<body><p>准备</p></body>\n</html>\n").arg(link);
        write(data.filePath(QStringLiteral("flash/a.htm")), page.toUtf8());
        if (!file.isEmpty()) write(data.filePath(QStringLiteral("flash/") + file), text.toUtf8());
        QCOMPARE(runDataCopy(data.path(), program.path()), 0);
        const QString out = QStringDecoder("GBK").decode(read(program.filePath(QStringLiteral("flash/a.htm"))));
        const QString tag = link.startsWith(QLatin1String("<link")) ? QStringLiteral("style") : QStringLiteral("script");
        QString expected = page;
        if (carried) expected.replace(link, QStringLiteral("<%1>\n%2</%1>").arg(tag, text));
        expected.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        QCOMPARE(out, expected);
        // The shared file itself is still there for any page that links it.
        if (!file.isEmpty() && !file.startsWith(QLatin1String(".."))) QVERIFY(QFile::exists(program.filePath(QStringLiteral("flash/") + file)));
    }
};

QTEST_GUILESS_MAIN(DataCopyTest)
#include "data_copy_test.moc"
