#include "shell/dialogs/login_window.h"

#include "common/main_window_state.h"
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

void LoginWindow::onConfirm()
{
    if (passwordField == f_.account.storedPassword) {
        f_.account.loginPassword = passwordField;
    } else {
        f_.showMessage(QStringLiteral("你输入的高级用户密码不对！软件最初的密码是947，建议登陆后修改。只能已学生身份登陆！"));
    }
    unload();
}

bool LoginWindow::setText(const QString& control, const QString& text)
{
    if (control != QLatin1String("Text2") || !passwordFieldEnabled) return false;
    passwordField = text;
    changed();
    return true;
}

bool LoginWindow::select(const QString& control, int index)
{
    if (control != QLatin1String("List1") || index < 0 || index >= accounts.size()) return false;
    accountIndex = index;
    onAccountChosen();
    return true;
}

bool LoginWindow::click(const QString& control)
{
    if (control == QLatin1String("Command2")) {
        onConfirm();
        return true;
    }
    return false;
}

QString LoginWindow::text(const QString& control) const
{
    if (control == QLatin1String("Text2")) return passwordField;
    if (control == QLatin1String("List1")) return accounts.value(accountIndex);
    return QString();
}
