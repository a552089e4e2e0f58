#include "shell/dialogs/window_factory.h"

#include "shell/clock_panel.h"
#include "shell/dialogs/login_window.h"
#include "shell/dialogs/options_window.h"
#include "shell/dialogs/password_window.h"
#include "shell/dialogs/upload_window.h"

std::unique_ptr<ModalWindow> CreateModalWindow(MainWindowState& f, const QString& name)
{
    if (name == QLatin1String("Form2")) return std::make_unique<LoginWindow>(f);
    if (name == QLatin1String("frmPassword")) return std::make_unique<PasswordWindow>(f);
    if (name == QLatin1String("frmOption")) return std::make_unique<OptionsWindow>(f);
    if (name == QLatin1String("Form5")) return std::make_unique<UploadWindow>(f);
    return nullptr;
}

void InstallShellPanels(MainWindowState& f)
{
    InstallClockPanel(f);
}
