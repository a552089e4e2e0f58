#pragma once
// The log-in window: chooses the advanced or the student account; reads the stored password.
#include "platform/modal_window.h"

class WindowState;

class LoginWindow : public ModalWindow {
public:
    explicit LoginWindow(WindowState& f) : f_(f) {}
    WindowKind kind() const override { return WindowKind::Login; }
    void load() override;

    // False for an index outside the list.
    bool chooseAccount(int index);
    // False while the field is greyed out (the student account).
    bool setPassword(const QString& text);
    void confirm();

    const QStringList accounts{QStringLiteral("高级帐户（可以查看答案,初始密码是947）"), QStringLiteral("学生帐户（不能查看答案）")};
    int accountIndex = -1;
    QString passwordField = QStringLiteral("947");
    bool passwordFieldEnabled = true;
    bool passwordLabelEnabled = true;

private:
    void onAccountChosen();
    WindowState& f_;
};
