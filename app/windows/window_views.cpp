#include "app/windows/window_views.h"

#include "shell/dialogs/login_window.h"
#include "shell/dialogs/options_window.h"
#include "shell/dialogs/password_window.h"
#include "shell/dialogs/upload_window.h"
#include "app/windows/dialog_views.h"

#include <QDialog>

namespace {
QString DialogObjectName(WindowKind kind)
{
    switch (kind) {
    case WindowKind::Login: return QStringLiteral("loginDialog");
    case WindowKind::Password: return QStringLiteral("passwordDialog");
    case WindowKind::Options: return QStringLiteral("optionsDialog");
    case WindowKind::Upload: return QStringLiteral("uploadDialog");
    }
    return QString();
}
} // namespace

std::unique_ptr<QDialog> CreateDialogView(ModalWindow& window, QWidget* parent)
{
    std::unique_ptr<QDialog> view;
    if (auto* w = dynamic_cast<LoginWindow*>(&window)) view = CreateLoginView(*w, parent);
    else if (auto* w = dynamic_cast<PasswordWindow*>(&window)) view = CreatePasswordView(*w, parent);
    else if (auto* w = dynamic_cast<OptionsWindow*>(&window)) view = CreateOptionsView(*w, parent);
    else if (auto* w = dynamic_cast<UploadWindow*>(&window)) view = CreateUploadView(*w, parent);
    else view = std::make_unique<QDialog>(parent);
    view->setObjectName(DialogObjectName(window.kind()));
    view->setWindowModality(Qt::ApplicationModal);
    return view;
}
