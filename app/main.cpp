// tavorin: the program itself.
#include "shell/main_window_state.h"
#include "window/user_folder.h"
#include "app/shell/app_environment.h"
#include "app/shell/app_ui_port.h"
#include "app/shell/main_window.h"
#include "app/shell/open_address.h"
#include "app/shell/own_site.h"
#include "app/shell/own_site_module.h"
#include "app/shell/settle_probe.h"
#include "app/web/pane_bridge.h"

#include <QApplication>
#include <QWebEnginePage>
#include <QWebEngineView>

int main(int argc, char** argv)
{
    PrepareAppEnvironment();
    QApplication app(argc, argv);
    ApplyAppFont();
    InstallChineseTexts();
    QApplication::setWindowIcon(AppIcon());

    AppUiPort ui;
    OwnSiteModule ownSite; // outlives the state that uses it
    MainWindowState state(QCoreApplication::applicationDirPath(), ui, std::make_unique<SettingsStore>());
    StartOwnSiteIfNoHost(state, ownSite, UserDataFolder() + QStringLiteral("/results.sqlite"));
    ui.showInProgram = [&state](const QString& url) { return ShowOwnSiteAddress(state, url); };
    MainWindow window(state);
    ui.setParentWidget(&window);
    window.placeAsBefore(true);
    InstallSettleProbeIfAsked(window, state);
    // The site's module is opened once the first page has loaded, unless asked for sooner.
    QObject::connect(window.mainPane().view()->page(), &QWebEnginePage::loadFinished, &window, [&ownSite] { ownSite.open(); },
                     Qt::SingleShotConnection);
    window.handlers().post([&state] { state.load(); });
    window.show();
    return app.exec();
}
