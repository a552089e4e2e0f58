#include "support/test_program.h"
#include "support/elements.h"

#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtTest>

// Every file and folder beside the program damaged the ways a disk, a careless copy or
// an editor damages them: the program still starts, and every tab and node still shows
// a page (whatever it can make of what is left), without crashing or hanging.
namespace {

enum class Damage { Deleted, Emptied, CutInCharacter, RandomBytes, Utf8 };

bool isText(const QString& path)
{
    static const QStringList ext = {QStringLiteral("txt"), QStringLiteral("htm"), QStringLiteral("html"), QStringLiteral("ini")};
    return ext.contains(QFileInfo(path).suffix().toLower());
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void damageFile(const QString& path, Damage d)
{
    QByteArray bytes = readAll(path);
    switch (d) {
    case Damage::Deleted:
        QFile::remove(path);
        return;
    case Damage::Emptied:
        bytes.clear();
        break;
    case Damage::CutInCharacter: {
        // Right after the lead byte of the first two-byte character (or halfway).
        qsizetype cut = bytes.size() / 2;
        for (qsizetype i = 0; i + 1 < bytes.size(); ++i)
            if (static_cast<uchar>(bytes[i]) >= 0x81) { cut = i + 1; break; }
        bytes.truncate(cut);
        break;
    }
    case Damage::RandomBytes: {
        QRandomGenerator rng(static_cast<quint32>(qHash(path)));
        for (char& c : bytes) c = static_cast<char>(rng.bounded(256));
        break;
    }
    case Damage::Utf8:
        if (!isText(path)) return;
        bytes = QStringEncoder(QStringConverter::Utf8).encode(QStringDecoder("GBK").decode(bytes));
        break;
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The files of one top-level entry of the program folder ("" for the loose files).
QStringList filesOf(const QString& root, const QString& entry)
{
    QStringList out;
    if (entry.isEmpty()) {
        for (const QFileInfo& fi : QDir(root).entryInfoList(QDir::Files, QDir::Name)) out << fi.filePath();
        return out;
    }
    QDirIterator it(QDir(root).filePath(entry), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) out << it.next();
    out.sort();
    return out;
}

} // namespace

class BadDataTest : public QObject {
    Q_OBJECT
private slots:
    void everyNodeShowsAPage_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("damage");
        QStringList entries = {QString()};
        entries += QDir(QStringLiteral(TAVORIN_PROGRAM_DIR)).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        const char* names[] = {"deleted", "emptied", "cut in a character", "random bytes", "UTF-8"};
        for (const QString& e : entries)
            for (int d = 0; d < 5; ++d)
                QTest::addRow("%s %s", e.isEmpty() ? "loose files" : qPrintable(e), names[d]) << e << d;
    }
    void everyNodeShowsAPage()
    {
        QFETCH(QString, entry);
        QFETCH(int, damage);
        TestProgram p;
        // A medal, a record and a password, so what the program wrote is damaged too.
        p.state->settings->saveSetting(QStringLiteral("jb"), QStringLiteral("num"), QStringLiteral("1"));
        p.state->settings->saveSetting(QStringLiteral("jb"), QStringLiteral("第1个"), QStringLiteral("数的认识/数一数-->用时9秒！-->2026-1-2"));
        QDir().mkpath(p.dir.filePath(QStringLiteral("history")));
        QFile record(p.dir.filePath(QStringLiteral("history/1月2日__数的认识__数一数__100__7 8.htm")));
        QVERIFY(record.open(QIODevice::WriteOnly));
        record.write(QStringEncoder("GBK").encode(QStringLiteral("<b>数一数</b><br>3+4=<input name=answer1 value=7 tag=7>")));
        record.close();

        const auto d = static_cast<Damage>(damage);
        if (d == Damage::Deleted && !entry.isEmpty()) QVERIFY(QDir(p.dir.filePath(entry)).removeRecursively());
        else
            for (const QString& file : filesOf(p.dir.path(), entry)) damageFile(file, d);

        p.start();
        MainWindowState& f = *p.state;
        for (int t = 0; t < f.tabs.captions().size(); ++t) {
            f.tabs.select(t);
            f.onTabClicked();
            p.loader->processPending();
            QStringList keys;
            for (const auto& n : f.tree.nodes()) keys << n->key;
            // Each tab has entries of its own, whatever its list files hold.
            QVERIFY2(!keys.isEmpty(), qPrintable(f.tabs.captions()[t]));
            for (const QString& key : keys) {
                if (!f.tree.item(key)) continue; // a child list rebuilt by an earlier click
                p.click(key);
                dom::Document* doc = f.mainPane.document();
                QVERIFY2(doc && doc->body(), qPrintable(f.tabs.captions()[t] + QLatin1Char(' ') + key));
            }
        }
        for (const ToolbarButton& b : std::vector<ToolbarButton>(f.toolbar.buttons)) {
            f.onToolbarButton(b.key);
            p.loader->processPending();
            QVERIFY2(f.mainPane.document() && f.mainPane.document()->body(), qPrintable(b.key));
        }
        // The record, opened from the record list.
        f.onToolbarButton(QStringLiteral("w14"));
        dom::Node* link = FirstElementNamed(f.mainPane.document()->body(), QStringLiteral("a"));
        if (link) {
            f.pageMouseDown(link);
            f.pageMouseUp(link);
            f.pageClick(link);
            p.loader->processPending();
            QVERIFY(f.mainPane.document()->body());
        }
    }
};

QTEST_GUILESS_MAIN(BadDataTest)
#include "bad_data_test.moc"
