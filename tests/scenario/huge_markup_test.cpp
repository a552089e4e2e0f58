#include "base/text_file.h"
#include "fixtures/marking/marking_support.h"

#include <QElapsedTimer>
#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using marking_test::Session;

namespace {
constexpr qint64 kFileBytes = 1'000'000;
constexpr qint64 kBudgetKb = 50 * 1024;

const QString kOpening = QStringLiteral("开头");

// The opening words, then unit repeated up to about a megabyte.
QString markup(const QString& unit) { return kOpening + unit.repeated(int(kFileBytes / unit.toUtf8().size())); }

qint64 peakKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

struct Cost {
    bool finished = false; // false: killed by a signal (an abort or a crash)
    bool shown = false;    // the step saw what it expected
    qint64 kb = -1;        // the rise of the peak resident memory
    qint64 ms = -1;
};

// Runs step (which tells whether it saw what it expected) in a child process, so
// that its peak memory can be measured alone and a crash fails the test instead of ending it.
template <typename F>
Cost costOf(F step)
{
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        QFile reset(QStringLiteral("/proc/self/clear_refs"));
        if (reset.open(QIODevice::WriteOnly)) reset.write("5"); // the peak starts again from here
        reset.close();
        const qint64 before = peakKb();
        QElapsedTimer clock;
        clock.start();
        const bool shown = step();
        const qint64 figures[3] = {peakKb() - before, clock.elapsed(), shown};
        (void)!write(fds[1], figures, sizeof figures);
        _exit(0);
    }
    close(fds[1]);
    qint64 figures[3] = {-1, -1, 0};
    const bool read = ::read(fds[0], figures, sizeof figures) == sizeof figures;
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return {read && WIFEXITED(status) && WEXITSTATUS(status) == 0, figures[2] != 0, figures[0], figures[1]};
}

dom::Node* firstLink(dom::Node* n)
{
    if (n->isElement() && n->localName() == QLatin1String("a")) return n;
    for (const dom::NodePtr& c : n->children())
        if (dom::Node* found = firstLink(c.get())) return found;
    return nullptr;
}

void check(const Cost& c)
{
    const QByteArray figures = QByteArray::number(c.kb) + " KB, " + QByteArray::number(c.ms) + " ms";
    qInfo("%s", figures.constData());
    QVERIFY2(c.finished, figures.constData());
    QVERIFY2(c.shown, figures.constData());
    QVERIFY2(c.kb >= 0 && c.kb < kBudgetKb, figures.constData());
    QVERIFY2(c.ms < 5000, figures.constData());
}
} // namespace

class HugeMarkupTest : public QObject {
    Q_OBJECT
private slots:
    void shapes_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::newRow("nested blocks") << "<div>";
        QTest::newRow("nested formatting") << "<i>";
        QTest::newRow("formatting across paragraphs") << "<b><p>";
        QTest::newRow("nested lists") << "<ul><li>";
        QTest::newRow("nested tables") << "<table><tr><td>";
        QTest::newRow("fonts with attributes") << "<font color=red size=3>";
        QTest::newRow("flat breaks with text") << "x<br>";
        QTest::newRow("unclosed quotes") << "<a title='>";
        QTest::newRow("many attributes") << "<i a b c d e f g h i j k l m n o p q r s t u v w x y z>";
        QTest::newRow("comments and text") << "<!---->x";
        QTest::newRow("unmatched end tags") << "<div></q></q></q>";
    }
    // A history record opened from the record list.
    void shapes()
    {
        QFETCH(QString, unit);
        Session s;
        QDir().mkpath(s.dir.filePath(QStringLiteral("history")));
        QVERIFY(textfile::writeGbk(s.dir.filePath(QStringLiteral("history/1月1日__加法__10以内加法__100__11.htm")), markup(unit)));
        s.state->onToolbarButton(QStringLiteral("w14"));
        dom::Node* link = firstLink(s.doc()->body());
        QVERIFY(link);
        check(costOf([&] {
            s.press(link);
            return s.doc()->body()->innerText().startsWith(kOpening);
        }));
    }
    // A whole page the program navigates to, as help.htm at start-up.
    void wholePage()
    {
        TestProgram p;
        QVERIFY(textfile::writeGbk(p.dir.filePath(QStringLiteral("help.htm")), markup(QStringLiteral("<div>"))));
        check(costOf([&] {
            p.start();
            return p.state->mainPane.document()->body()->innerText().startsWith(kOpening);
        }));
    }
};

QTEST_GUILESS_MAIN(HugeMarkupTest)
#include "huge_markup_test.moc"
