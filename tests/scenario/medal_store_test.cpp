/*
 * Tests how medals are stored in the settings section "jb" and read back. Each case builds a fresh
 * Session, fills that section through store(), and then drives marking's AwardTable, StoreMedal
 * and StoredMedalCount. Results are checked both in memory and in a SettingsStore reopened from
 * settings.ini, which is what the next start would see. Two cases fork children: one kills
 * children in the middle of endless saves to check that "num" stays consistent, and one checks
 * that a leftover lock file does not delay a save.
 */
#include "base/text_file.h"
#include "fixtures/marking/marking_support.h"
#include "marking/awards.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// Turns the text of the "num" setting into the count the session starts from; store() and the
// forked children in the killed-save test both use it.
long AwardCountFromSetting(const QString& text);

using marking_test::Session;

namespace {
using Values = QList<QPair<QString, QString>>;

// Builds the exact HTML that AwardTable must return for the given texts, in order. For two texts
// the header carries 2, and the rows are numbered 1 and 2 from i + 1. An empty list gives an empty
// string, with no header or table.
QString table(const QStringList& texts)
{
    if (texts.isEmpty()) return QString();
    QString out = QStringLiteral("你现在已经得到了%1块奖牌<br><table>").arg(texts.size());
    for (int i = 0; i < texts.size(); ++i)
        out += QStringLiteral("<tr><td valign=center>第%1块： </td><td valign=center><img src=zimu\\jb.gif></td><td valign=center> %2</td></tr>")
                   .arg(i + 1)
                   .arg(texts[i]);
    return out + QStringLiteral("</table>");
}

void store(Session& s, const Values& values)
{
    // Keys are saved in list order, so a row can store keys out of numeric order.
    for (const auto& [key, value] : values) s.state->settings->saveSetting(QStringLiteral("jb"), key, value);
    // Reloads the session count from what was just saved, the way a start does, so the tests see
    // the count a real run would have.
    s.state->session.awardCount = AwardCountFromSetting(s.state->settings->setting(QStringLiteral("jb"), QStringLiteral("num")));
}

dom::Node* firstLink(dom::Node* n, const QString& text)
{
    // Depth-first search in document order. It returns the first <a> whose inner text equals text
    // exactly, or nullptr if there is none.
    if (n->isElement() && n->localName() == QLatin1String("a") && n->innerText() == text) return n;
    for (const dom::NodePtr& c : n->children())
        if (dom::Node* found = firstLink(c.get(), text)) return found;
    return nullptr;
}
} // namespace

// Needed so QTest::addColumn and QFETCH can carry the Values list.
Q_DECLARE_METATYPE(Values)

class MedalStoreTest : public QObject {
    Q_OBJECT
private slots:
    // What the store holds decides the table, whatever "num" says.
    void tableShowsTheTextsThatExist_data()
    {
        // stored is the key/value list for section "jb"; shown is the list of texts the table must
        // list, in the order given.
        QTest::addColumn<Values>("stored");
        QTest::addColumn<QStringList>("shown");
        const QString a = QStringLiteral("加法/10以内加法-->用时5秒！-->2026/1/1");
        const QString b = QStringLiteral("减法/10以内减法-->用时7秒！-->2026/1/2");
        // "num" says 3 but only two texts exist, so only two rows appear.
        QTest::newRow("count ahead of the texts") << Values{{"num", "3"}, {"第1个", a}, {"第2个", b}} << QStringList{a, b};
        QTest::newRow("gap in the middle") << Values{{"num", "3"}, {"第1个", a}, {"第3个", b}} << QStringList{a, b};
        // The largest 32-bit count, with two texts: the table still has two rows.
        QTest::newRow("huge count") << Values{{"num", "2147483647"}, {"第1个", a}, {"第2个", b}} << QStringList{a, b};
        QTest::newRow("count without texts") << Values{{"num", "5"}} << QStringList{};
        // "第10个" is stored before "第9个", yet a is shown first, so rows follow the numbers, 9
        // before 10, rather than save order or string order.
        QTest::newRow("numbers in number order") << Values{{"num", "10"}, {"第10个", b}, {"第9个", a}} << QStringList{a, b};
        // The empty text under 第1个 is left out, and so are the texts under "第02个" and "第x个". Only
        // 第4个's text remains.
        QTest::newRow("empty text and odd keys") << Values{{"num", "4"}, {"第1个", ""}, {"第02个", b}, {"第x个", b}, {"第4个", a}}
                                                 << QStringList{a};
    }
    void tableShowsTheTextsThatExist()
    {
        QFETCH(Values, stored);
        QFETCH(QStringList, shown);
        Session s;
        store(s, stored);
        // Writes one GBK history record so the view opened by toolbar button w14 has a 删除 link to
        // press.
        QDir().mkpath(s.dir.filePath(QStringLiteral("history")));
        QVERIFY(textfile::writeGbk(s.dir.filePath(QStringLiteral("history/1月1日__加法__10以内加法__100__11.htm")), QStringLiteral("记录")));
        s.state->onToolbarButton(QStringLiteral("w14"));
        QElapsedTimer clock;
        clock.start();
        s.press(firstLink(s.doc()->body(), QStringLiteral("删除")));
        // The 2-second bound holds for every row, including the one whose "num" is 2147483647.
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        // Each shown text must give exactly one <tr> in the page body after the press.
        QCOMPARE(s.doc()->body()->innerHTML().count(QStringLiteral("<tr>")), shown.size());
        QCOMPARE(marking::AwardTable(*s.state), table(shown));
    }
    // A medal takes the number after the highest text held, whatever "num" and the
    // session say, and never replaces a text; "num" follows it.
    void medalTakesTheNumberAfterTheTexts_data()
    {
        QTest::addColumn<Values>("stored");
        QTest::addColumn<long>("session");
        QTest::addColumn<QString>("key");
        const QString a = QStringLiteral("a/b-->用时1秒！-->2026/1/1"), b = QStringLiteral("a/b-->用时2秒！-->2026/1/1");
        QTest::newRow("count ahead of the texts") << Values{{"num", "3"}, {"第1个", a}, {"第2个", b}} << 3L << "第3个";
        QTest::newRow("session behind the texts") << Values{{"num", "1"}, {"第1个", a}, {"第2个", b}} << 0L << "第3个";
        QTest::newRow("count at the top") << Values{{"num", "2147483647"}, {"第1个", a}} << 2147483647L << "第2个";
        QTest::newRow("negative count") << Values{{"num", "-3"}} << -3L << "第1个";
        QTest::newRow("text at the top") << Values{{"num", "2147483647"}, {"第1个", a}, {"第2147483647个", b}} << 2147483647L << "第2个";
    }
    // The expected key fixes both the new text's key and the new "num". For example, "第3个" gives
    // "3".
    void medalTakesTheNumberAfterTheTexts()
    {
        QFETCH(Values, stored);
        QFETCH(long, session);
        QFETCH(QString, key);
        Session s;
        // Sets the session count after store(), so the session can disagree with "num" and with
        // the texts held.
        store(s, stored);
        s.state->session.awardCount = session;
        const QStringList before = s.state->settings->keys(QStringLiteral("jb"));
        marking::StoreMedal(*s.state, QStringLiteral("a/b-->用时3秒！-->2026/1/1"));
        // Reopens the file so the checks read what was written to disk, not the in-memory store.
        SettingsStore reread(s.dir.filePath(QStringLiteral("settings.ini")));
        // Drops the first and last character of the key, for example "第3个" becomes "3".
        const QString number = key.mid(1, key.size() - 2);
        QCOMPARE(reread.setting(QStringLiteral("jb"), QStringLiteral("num")), number);
        QCOMPARE(reread.setting(QStringLiteral("jb"), key), QStringLiteral("a/b-->用时3秒！-->2026/1/1"));
        QCOMPARE(s.state->session.awardCount, number.toLong());
        // Every text held before the save must still be there, unchanged, under its own key.
        for (const auto& [k, v] : stored)
            if (k != QLatin1String("num")) QCOMPARE(reread.setting(QStringLiteral("jb"), k), v);
        // What the next start reads back.
        QCOMPARE(marking::StoredMedalCount(reread), number.toLong());
    }
    // The count a start reads is within 0 and the highest text held.
    void startCountIsClamped_data()
    {
        QTest::addColumn<Values>("stored");
        QTest::addColumn<long>("count");
        // The leading space in " 2" still reads as 2.
        QTest::newRow("texts for the count") << Values{{"num", " 2"}, {"第1个", "x"}, {"第2个", "y"}} << 2L;
        QTest::newRow("count past the texts") << Values{{"num", "2147483647"}, {"第1个", "x"}} << 1L;
        // 2147483648 is one past the 32-bit maximum; it is clamped to 1, the highest text held.
        QTest::newRow("count past 2^31-1") << Values{{"num", "2147483648"}, {"第1个", "x"}} << 1L;
        QTest::newRow("negative") << Values{{"num", "-3"}, {"第1个", "x"}} << 0L;
        // With no texts held, any count reads as 0.
        QTest::newRow("no texts") << Values{{"num", "12"}} << 0L;
    }
    void startCountIsClamped()
    {
        QFETCH(Values, stored);
        QFETCH(long, count);
        Session s;
        store(s, stored);
        QCOMPARE(marking::StoredMedalCount(*s.state->settings), count);
    }
    // Runs that are killed while saving medals never leave the count naming a missing text.
    void killedSavesNeverRunTheCountAhead()
    {
        // One Session and one settings.ini are shared by all 30 trials, so each child starts from
        // what the last killed child left.
        Session s;
        const QString ini = s.dir.filePath(QStringLiteral("settings.ini"));
        for (int trial = 0; trial < 30; ++trial) {
            const pid_t pid = fork();
            if (pid == 0) {
                // Each child opens its own store on the file, so it reads what earlier kills left
                // rather than the parent's cached values.
                s.state->settings = std::make_unique<SettingsStore>(ini);
                s.state->session.awardCount = AwardCountFromSetting(s.state->settings->setting(QStringLiteral("jb"), QStringLiteral("num")));
                // The loop never ends on its own; SIGKILL is the only way out, so it can land at
                // any point of a save.
                for (;;) marking::StoreMedal(*s.state, QStringLiteral("a/b-->用时1秒！-->2026/1/1"));
            }
            // The sleep varies from 10 to 16 ms, so the kills land at different points in the save
            // cycle.
            QTest::qSleep(10 + trial % 7);
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            const SettingsStore reread(ini);
            const QString num = reread.setting(QStringLiteral("jb"), QStringLiteral("num"));
            // An empty "num" passes. Otherwise the key 第num个 must hold a text.
            QVERIFY2(num.isEmpty() || !reread.setting(QStringLiteral("jb"), QStringLiteral("第") + num + QStringLiteral("个")).isEmpty(),
                     qPrintable(QStringLiteral("trial %1: num=%2").arg(trial).arg(num)));
        }
    }
    // A lock nobody holds any more must not hold up the save, whatever its file says: no
    // owner, an owner that is gone, a date in the future, or a live process that holds no
    // lock (this very test).
    void staleLockIsTakenOverAtOnce_data()
    {
        QTest::addColumn<QString>("what");
        for (const char* w : {"zero bytes", "owner gone", "dated in the future", "naming a live process"}) QTest::newRow(w) << QString::fromLatin1(w);
    }
    void staleLockIsTakenOverAtOnce()
    {
        QFETCH(QString, what);
        Session s;
        const QString ini = s.dir.filePath(QStringLiteral("settings.ini"));
        // The lock file sits next to the settings file, at its path plus ".lock".
        QFile lock(ini + QStringLiteral(".lock"));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        if (what == QLatin1String("owner gone")) {
            QProcess gone;
            // The process has exited by the time its pid is written, so the lock names an owner
            // that is gone.
            gone.start(QStringLiteral("true"));
            QVERIFY(gone.waitForStarted());
            const qint64 pid = gone.processId();
            QVERIFY(gone.waitForFinished());
            lock.write(QByteArray::number(pid) + "\ntavorin\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        } else if (what == QLatin1String("naming a live process")) {
            // Writes this test's own pid, executable name and host name, so the lock names a live
            // process that holds no lock.
            lock.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n'
                       + QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).fileName().toUtf8() + '\n'
                       + QSysInfo::machineHostName().toUtf8() + '\n');
        } else {
            // "zero bytes" gets an empty file dated 60 s ago; "dated in the future" gets now minus
            // 60 s plus 400 days.
            const int days = what == QLatin1String("dated in the future") ? 400 : 0;
            QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-60).addDays(days), QFileDevice::FileModificationTime));
        }
        lock.close();
        QElapsedTimer clock;
        clock.start();
        marking::StoreMedal(*s.state, QStringLiteral("a/b-->用时3秒！-->2026/1/1"));
        // The save must not wait on the leftover lock, so 500 ms is the bound.
        QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
        // A fresh store has no texts, so the medal lands at 第1个.
        QCOMPARE(SettingsStore(ini).setting(QStringLiteral("jb"), QStringLiteral("第1个")), QStringLiteral("a/b-->用时3秒！-->2026/1/1"));
        // After the save the lock file is gone.
        QVERIFY(!QFileInfo::exists(lock.fileName()));
    }
};

// Runs the test as a console application, with no GUI needed.
QTEST_GUILESS_MAIN(MedalStoreTest)
#include "medal_store_test.moc"
