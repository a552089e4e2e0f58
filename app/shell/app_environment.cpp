#include "app/shell/app_environment.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <unistd.h>

void PrepareAppEnvironment()
{
    // The browser's sandbox refuses to start for the root user.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Both panes show pages of the same few places: one page process per place lets a pane
    // start on a page without starting a process (about 50 ms), and spares its memory.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--process-per-site")) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.append(" --process-per-site").trimmed());
}

void ApplyAppFont()
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPointSize(QApplication::font().pointSize() > 0 ? QApplication::font().pointSize() : 9);
    QApplication::setFont(font);
}

bool InstallChineseTexts()
{
    // The program speaks Chinese whatever the system's language: dates, numbers and the
    // texts of Qt's own buttons and menus (Debian's Qt translations).
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    auto* qtTexts = new QTranslator(QCoreApplication::instance());
    if (!qtTexts->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qtTexts;
        return false;
    }
    QCoreApplication::installTranslator(qtTexts);
    return true;
}

QIcon AppIcon()
{
    // Beside the executable, as the build and the menu entry put it.
    return QIcon(QCoreApplication::applicationDirPath() + QStringLiteral("/icons/tavorin.png"));
}
