#pragma once
// A tmpfs of the test's own (it needs root), so a test can fill it or make it read-only.
#include <QDir>
#include <QProcess>
#include <QString>
#include <QTest>

// A tmpfs of its own, so a test can fill it or make it read-only; unmounted at the end.
class Mount {
public:
    bool mount(const QString& at, const QString& options)
    {
        QDir().mkpath(at);
        QProcess p;
        p.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), options, QStringLiteral("tmpfs"), at});
        if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            error_ = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
            return false;
        }
        at_ = at;
        return true;
    }
    bool remountReadOnly()
    {
        return QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,ro"), at_}) == 0;
    }
    QString error() const { return error_; }
    ~Mount()
    {
        if (!at_.isEmpty()) QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), at_});
    }

private:
    QString at_, error_;
};

#define MOUNT_OR_SKIP(m, at, options)                                                                                          \
    do {                                                                                                                       \
        if (!(m).mount((at), (options)))                                                                                       \
            QSKIP(qPrintable(QStringLiteral("a tmpfs cannot be mounted here (it needs root): ") + (m).error()));               \
    } while (0)

// Fills what is left of the file system holding folder with one file.
inline void FillUp(const QString& folder)
{
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
    const QByteArray block(4 * 1024, 'x');
    while (filler.write(block) == block.size()) {}
    while (filler.write("x", 1) == 1) {}
}
