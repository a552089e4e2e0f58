#include "shell/dialogs/window_factory.h"

#include "shell/dialogs/login_window.h"
#include "shell/dialogs/options_window.h"
#include "shell/dialogs/password_window.h"
#include "shell/dialogs/upload_window.h"

std::unique_ptr<ModalWindow> CreateModalWindow(WindowState& f, WindowKind kind)
{
    switch (kind) {
    case WindowKind::Login: return std::make_unique<LoginWindow>(f);
    case WindowKind::Password: return std::make_unique<PasswordWindow>(f);
    case WindowKind::Options: return std::make_unique<OptionsWindow>(f);
    case WindowKind::Upload: return std::make_unique<UploadWindow>(f);
    }
    return nullptr;
}
