/*
 * Checks the GBK text helpers and ProgramFolder path lookup. writeGbk and readGbk must round-trip
 * Chinese text with CR LF intact, and a text GBK cannot encode must leave no file. A missing file
 * must read as an empty optional, and splitCrLf must split only at CR LF. resolve must find
 * existing entries whatever their case or separator. Each test that touches disk works in its own
 * QTemporaryDir, which is deleted when the slot returns.
 */
#include "base/program_folder.h"
#include "base/text_file.h"

#include <QtTest>

class TextIoTest : public QObject {
    Q_OBJECT
private slots:
    void gbkRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.txt"));
        const QString text = QStringLiteral("第1题：加法\r\n时间转换\r\n");
        QVERIFY(textfile::writeGbk(path, text));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The expected 23 bytes are eight Chinese characters, the ASCII 1, the full-width colon as
        // two bytes and two CR LF pairs; any newline translation or different encoding changes the
        // count.
        const QByteArray bytes = f.readAll();
        // Two bytes per Chinese character, CR LF kept.
        QCOMPARE(bytes.size(), 2 * 8 + 1 + 2 + 2 + 2);
        QCOMPARE(textfile::readGbk(path).value(), text);
    }
    void unencodableTextIsNotWritten()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("b.txt"));
        QVERIFY(!textfile::writeGbk(path, QStringLiteral("emoji \U0001F600")));
        QVERIFY(!QFile::exists(path));
    }
    void missingFileReadsAsNothing()
    {
        QVERIFY(!textfile::readGbk(QStringLiteral("/nonexistent/x.txt")).has_value());
    }
    void splitsAtCrLfOnly()
    {
        // A lone LF or CR stays inside its line, and the final CR LF yields a trailing empty
        // entry.
        QCOMPARE(textfile::splitCrLf(QStringLiteral("a\r\nb\nc\rd\r\n")),
                 QStringList({QStringLiteral("a"), QStringLiteral("b\nc\rd"), QString()}));
    }
    void resolvesAnyCaseAndSeparator()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("kexuejia/BC"));
        QFile f(dir.filePath(QStringLiteral("kexuejia/BC/Page.htm")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        ProgramFolder folder(dir.path());
        QCOMPARE(folder.resolve(QStringLiteral("\\kexuejia\\bc\\page.HTM")), f.fileName());
        QCOMPARE(folder.resolve(dir.path() + QStringLiteral("\\KEXUEJIA/bc/page.htm")), f.fileName());
        // Missing parts keep their spelling.
        QCOMPARE(folder.resolve(QStringLiteral("kexuejia/ac/x.htm")), dir.path() + QStringLiteral("/kexuejia/ac/x.htm"));
    }
};

QTEST_APPLESS_MAIN(TextIoTest)
#include "text_io_test.moc"
