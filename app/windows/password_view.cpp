#include "app/windows/dialog_views.h"

#include "shell/dialogs/password_window.h"
#include "app/windows/model_dialog.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {
class PasswordDialog : public ModelDialog {
public:
    PasswordDialog(PasswordWindow& w, QWidget* parent) : ModelDialog(w, parent), w_(w)
    {
        setWindowTitle(QStringLiteral("更新密码"));
        auto* layout = new QFormLayout(this);
        oldPasswordEdit_ = new QLineEdit(this);
        oldPasswordEdit_->setObjectName(QStringLiteral("oldPasswordEdit"));
        newPasswordEdit_ = new QLineEdit(this);
        newPasswordEdit_->setObjectName(QStringLiteral("newPasswordEdit"));
        layout->addRow(QStringLiteral("请输入老密码:"), oldPasswordEdit_);
        layout->addRow(QStringLiteral("请输入新密码:"), newPasswordEdit_);
        auto* ok = new QPushButton(QStringLiteral("确定"), this);
        ok->setObjectName(QStringLiteral("confirmButton"));
        layout->addRow(ok);
        connect(oldPasswordEdit_, &QLineEdit::textEdited, this, [this](const QString& t) { w_.setOldPassword(t); });
        connect(newPasswordEdit_, &QLineEdit::textEdited, this, [this](const QString& t) { w_.setNewPassword(t); });
        connect(ok, &QPushButton::clicked, this, [this] { w_.confirm(); });
        refresh();
    }

protected:
    void refresh() override
    {
        const QSignalBlocker b1(oldPasswordEdit_), b2(newPasswordEdit_);
        if (oldPasswordEdit_->text() != w_.oldPasswordField) oldPasswordEdit_->setText(w_.oldPasswordField);
        if (newPasswordEdit_->text() != w_.newPasswordField) newPasswordEdit_->setText(w_.newPasswordField);
    }

private:
    PasswordWindow& w_;
    QLineEdit* oldPasswordEdit_;
    QLineEdit* newPasswordEdit_;
};
} // namespace

std::unique_ptr<QDialog> CreatePasswordView(PasswordWindow& w, QWidget* parent)
{
    return std::make_unique<PasswordDialog>(w, parent);
}
