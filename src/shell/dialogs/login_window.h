#pragma once
// The log-in window ("Form2" to the driver): chooses the advanced or the student account; reads the stored password.
#include "platform/modal_window.h"

class MainWindowState;

class LoginWindow : public ModalWindow {
public:
    explicit LoginWindow(MainWindowState& f) : f_(f) {}
    QString name() const override { return QStringLiteral("Form2"); }
    void load() override;
    bool setText(const QString& control, const QString& text) override;
    bool select(const QString& control, int index) override;
    bool click(const QString& control) override;
    QString text(const QString& control) const override;

    void onAccountChosen();
    void onConfirm();

    const QStringList accounts{QStringLiteral("高级帐户（可以查看答案,初始密码是947）"), QStringLiteral("学生帐户（不能查看答案）")};
    int accountIndex = -1;
    QString passwordField = QStringLiteral("947");
    bool passwordFieldEnabled = true;
    bool passwordLabelEnabled = true;

private:
    void changed() { if (onChanged) onChanged(); }
    MainWindowState& f_;
};
