// The set-up's menu entry: the icon and a desktop entry under the user's
// ~/.local/share, starting the program from the build folder the README's commands make.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {
// The repository root, two folders above the fixtures folder named at build time. The path still
// contains "..", so the comparisons below pass it through QDir::cleanPath first.
const QString kRepo = QStringLiteral(TAVORIN_FIXTURES "/../..");

// Returns an empty map when the file can't be read or its first line is not the group header.
// Otherwise each line is split at its first '=', so "Exec=a=b" gives key Exec with value "a=b".
// Lines with no '=', or with '=' at position 0, are skipped, and a later duplicate key replaces
// the earlier one.
QMap<QString, QString> entryKeys(const QString& path)
{
    QMap<QString, QString> keys;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return keys;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (lines.value(0) != QLatin1String("[Desktop Entry]")) return keys;
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0) keys.insert(line.left(eq), line.mid(eq + 1));
    }
    return keys;
}
} // namespace

class DesktopEntryTest : public QObject {
    Q_OBJECT
private slots:
    // Run once on a fresh home and once more over its own result.
    void installsIconAndEntry_data()
    {
        QTest::addColumn<int>("runs");
        QTest::newRow("fresh home") << 1;
        QTest::newRow("set-up run again") << 2;
    }
    void installsIconAndEntry()
    {
        QFETCH(int, runs);
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // HOME points at the temporary folder, so the script's files land there instead of the
        // real home.
        env.insert(QStringLiteral("HOME"), home.path());
        env.remove(QStringLiteral("SUDO_USER"));
        for (int i = 0; i < runs; ++i) {
            QProcess p;
            p.setProcessEnvironment(env);
            p.start(QStringLiteral("sh"), {kRepo + QStringLiteral("/scripts/install-desktop-entry")});
            // Each run gets 30 seconds and must exit 0, so in the second row a run over already
            // installed files has to succeed too.
            QVERIFY(p.waitForFinished(30000));
            QCOMPARE(p.exitCode(), 0);
        }
        const QMap<QString, QString> keys = entryKeys(home.filePath(QStringLiteral(".local/share/applications/tavorin.desktop")));
        QCOMPARE(keys.value(QStringLiteral("Type")), QStringLiteral("Application"));
        QCOMPARE(keys.value(QStringLiteral("Icon")), QStringLiteral("tavorin"));
        QVERIFY(keys.value(QStringLiteral("Categories")).split(QLatin1Char(';')).contains(QStringLiteral("Education")));
        QVERIFY(!keys.value(QStringLiteral("Name[zh_CN]")).isEmpty());
        const QString exec = keys.value(QStringLiteral("Exec"));
        const QString program = QDir::cleanPath(kRepo) + QStringLiteral("/build/program/tavorin");
        // Exec must be the absolute program path in double quotes, built from the cleaned
        // repository path.
        QCOMPARE(exec, QLatin1Char('"') + program + QLatin1Char('"'));
        QCOMPARE(keys.value(QStringLiteral("Path")), QDir::cleanPath(kRepo) + QStringLiteral("/build/program"));

        // The icon: a 64 x 64 PNG where the icon theme looks for it.
        QFile icon(home.filePath(QStringLiteral(".local/share/icons/hicolor/64x64/apps/tavorin.png")));
        QVERIFY(icon.open(QIODevice::ReadOnly));
        // In the PNG format the first 24 bytes hold the 8-byte signature and the IHDR chunk's
        // length and type. After them come the width at offset 16 and the height at offset 20,
        // both as big-endian 32-bit numbers.
        const QByteArray head = icon.read(24);
        QVERIFY(head.startsWith("\x89PNG\r\n\x1a\n"));
        QCOMPARE(qFromBigEndian<quint32>(head.constData() + 16), 64u);
        QCOMPARE(qFromBigEndian<quint32>(head.constData() + 20), 64u);
    }
};

QTEST_GUILESS_MAIN(DesktopEntryTest)
#include "desktop_entry_test.moc"
