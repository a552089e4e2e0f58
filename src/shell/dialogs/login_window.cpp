#include "shell/dialogs/login_window.h"

#include "window/window_state.h"
#include "shell/dialogs/password_file.h"

void LoginWindow::load()
{
    f_.account.storedPassword = QString();
    f_.account.storedPassword = passwordfile::readStored(f_.programPath(QStringLiteral("tvnlogin.ini")));
    accountIndex = 0;
    onAccountChosen();
}

void LoginWindow::onAccountChosen()
{
    const bool advanced = accounts.value(accountIndex) == accounts.value(0);
    passwordFieldEnabled = advanced;
    passwordLabelEnabled = advanced;
    if (!advanced) passwordField.clear();
    changed();
}

void LoginWindow::confirm()
{
    if (passwordField == f_.account.storedPassword) {
        f_.account.loginPassword = passwordField;
    } else {
        f_.showMessage(QStringLiteral("你输入的高级用户密码不对！软件最初的密码是947，建议登陆后修改。只能已学生身份登陆！"));
    }
    unload();
}

bool LoginWindow::setPassword(const QString& text)
{
    if (!passwordFieldEnabled) return false;
    passwordField = text;
    changed();
    return true;
}

bool LoginWindow::chooseAccount(int index)
{
    if (index < 0 || index >= accounts.size()) return false;
    accountIndex = index;
    onAccountChosen();
    return true;
}
