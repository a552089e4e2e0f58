#pragma once
// The password window ("frmPassword" to the driver): the advanced user sets a new password into the password file.
#include "platform/modal_window.h"

class MainWindowState;

class PasswordWindow : public ModalWindow {
public:
    explicit PasswordWindow(MainWindowState& f) : f_(f) {}
    QString name() const override { return QStringLiteral("frmPassword"); }
    bool setText(const QString& control, const QString& text) override;
    bool click(const QString& control) override;
    QString text(const QString& control) const override;

    void onConfirm();

    QString oldPasswordField; // old password
    QString newPasswordField; // new password

private:
    MainWindowState& f_;
};
