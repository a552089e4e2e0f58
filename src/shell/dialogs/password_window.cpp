#include "shell/dialogs/password_window.h"

#include "window/window_state.h"
#include "shell/dialogs/password_file.h"

void PasswordWindow::confirm()
{
    if (newPasswordField.isEmpty() || oldPasswordField.isEmpty()) {
        f_.showMessage(QStringLiteral("密码框不能空！"));
        return;
    }
    if (oldPasswordField != f_.account.storedPassword) {
        f_.showMessage(QStringLiteral("老密码不对！不能修改！"));
        unload();
        return;
    }
    if (!passwordfile::encode(newPasswordField)) {
        // A character the file cannot hold would lock the advanced user out.
        f_.showMessage(QStringLiteral("新密码里有不能保存的字，请换一个密码！"));
        return;
    }
    if (!passwordfile::fits(newPasswordField)) {
        // A file longer than what is read back would count as damaged: 947 next time.
        f_.showMessage(QStringLiteral("新密码太长了，请换一个短一些的密码！"));
        return;
    }
    // A failed save tells the user why itself; the old password stays.
    passwordfile::write(f_.programPath(QStringLiteral("tvnlogin.ini")), newPasswordField);
    unload();
}

void PasswordWindow::setOldPassword(const QString& text)
{
    oldPasswordField = text;
    changed();
}

void PasswordWindow::setNewPassword(const QString& text)
{
    newPasswordField = text;
    changed();
}
