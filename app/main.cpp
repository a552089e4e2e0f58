// tavorin: the program itself.
#include "common/main_window_state.h"
#include "shell/app_environment.h"
#include "shell/app_ui_port.h"
#include "shell/main_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    PrepareAppEnvironment();
    QApplication app(argc, argv);
    ApplyAppFont();
    InstallChineseTexts();
    QApplication::setWindowIcon(AppIcon());

    AppUiPort ui;
    MainWindowState state(QCoreApplication::applicationDirPath(), ui, std::make_unique<SettingsStore>());
    MainWindow window(state);
    ui.setParentWidget(&window);
    window.placeAtDesignSize();
    window.handlers().post([&state] { state.load(); });
    window.show();
    return app.exec();
}
