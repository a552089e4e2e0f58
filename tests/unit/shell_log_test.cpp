/*
 * Checks that shell::RunLogged turns an exception thrown by a step into one warning and then
 * returns, so later steps still run; warnings are captured by a message handler that each test
 * installs and removes.
 */
#include "shell/dialogs/shell_log.h"

#include <QtTest>
#include <stdexcept>

namespace {
QStringList logged;
QtMessageHandler previous = nullptr;
// Keeps only warnings, each as its category, one space, then the text; other message types are
// dropped rather than passed on.
void keep(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg) logged.append(QString::fromLatin1(context.category) + QLatin1Char(' ') + text);
}
} // namespace

class ShellLogTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        logged.clear();
        // The handler in place before is saved here so that cleanup can put it back after each
        // test.
        previous = qInstallMessageHandler(keep);
    }
    void cleanup() { qInstallMessageHandler(previous); }

    // A failing step says what failed, under the shell's category, and the next step still runs.
    void failingStepIsLoggedAndPassedOver()
    {
        int ran = 0;
        shell::RunLogged("building the first tab", [] { throw std::runtime_error("no such node"); });
        // A thrown value that is not a std::exception still gets logged, but with no colon or
        // reason after "failed".
        shell::RunLogged("reading the medal count", [] { throw 7; });
        shell::RunLogged("opening the start page", [&] { ++ran; });
        QCOMPARE(ran, 1);
        QCOMPARE(logged, (QStringList{QStringLiteral("tavorin.shell building the first tab failed: no such node"),
                                      QStringLiteral("tavorin.shell reading the medal count failed")}));
    }
};

QTEST_GUILESS_MAIN(ShellLogTest)
#include "shell_log_test.moc"
