#include "app/windows/dialog_views.h"

#include "shell/dialogs/login_window.h"
#include "app/windows/model_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
class LoginDialog : public ModelDialog {
public:
    LoginDialog(LoginWindow& w, QWidget* parent) : ModelDialog(w, parent), w_(w)
    {
        setWindowTitle(QStringLiteral("添加新用户名："));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("从下面列表框里选择你的用户名"), this));
        list_ = new QListWidget(this);
        list_->setObjectName(QStringLiteral("accountList"));
        list_->addItems(w_.accounts);
        list_->setMaximumHeight(60);
        layout->addWidget(list_);
        passwordLabel_ = new QLabel(QStringLiteral("密码(用于查看答案)："), this);
        layout->addWidget(passwordLabel_);
        passwordEdit_ = new QLineEdit(this);
        passwordEdit_->setObjectName(QStringLiteral("passwordEdit"));
        passwordEdit_->setEchoMode(QLineEdit::Password);
        passwordEdit_->setStyleSheet(QStringLiteral("lineedit-password-character: 42;")); // "*" for each character
        layout->addWidget(passwordEdit_);
        layout->addWidget(new QLabel(QStringLiteral("提示：工具栏第一个按钮就可以修改密码"), this));
        layout->addWidget(new QLabel(QStringLiteral("点击选项按钮修改文字大小"), this));
        auto* ok = new QPushButton(QStringLiteral("确定"), this);
        ok->setObjectName(QStringLiteral("confirmButton"));
        // Enter anywhere in the window confirms, as the password is typed.
        ok->setDefault(true);
        layout->addWidget(ok);
        connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
            w_.chooseAccount(row);
            // The advanced account chosen: what comes next is its password.
            if (w_.passwordFieldEnabled) passwordEdit_->setFocus(Qt::OtherFocusReason);
        });
        connect(passwordEdit_, &QLineEdit::textEdited, this, [this](const QString& t) { w_.setPassword(t); });
        connect(ok, &QPushButton::clicked, this, [this] { w_.confirm(); });
        refresh();
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        ModelDialog::showEvent(event);
        // A parent types the password first; a child just presses Enter.
        if (w_.passwordFieldEnabled) {
            passwordEdit_->setFocus(Qt::OtherFocusReason);
            passwordEdit_->selectAll();
        }
    }
    void refresh() override
    {
        const QSignalBlocker b1(list_), b2(passwordEdit_);
        list_->setCurrentRow(w_.accountIndex);
        if (passwordEdit_->text() != w_.passwordField) passwordEdit_->setText(w_.passwordField);
        passwordEdit_->setEnabled(w_.passwordFieldEnabled);
        passwordLabel_->setEnabled(w_.passwordLabelEnabled);
    }

private:
    LoginWindow& w_;
    QListWidget* list_;
    QLabel* passwordLabel_;
    QLineEdit* passwordEdit_;
};
} // namespace

std::unique_ptr<QDialog> CreateLoginView(LoginWindow& w, QWidget* parent)
{
    return std::make_unique<LoginDialog>(w, parent);
}
