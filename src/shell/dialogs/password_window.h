#pragma once
// The password window: the advanced user sets a new password into the password file.
#include "platform/modal_window.h"

class WindowState;

class PasswordWindow : public ModalWindow {
public:
    explicit PasswordWindow(WindowState& f) : f_(f) {}
    WindowKind kind() const override { return WindowKind::Password; }

    void setOldPassword(const QString& text);
    void setNewPassword(const QString& text);
    void confirm();

    QString oldPasswordField;
    QString newPasswordField;

private:
    WindowState& f_;
};
