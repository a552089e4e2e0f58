#include "app/windows/dialog_views.h"

#include "shell/dialogs/upload_window.h"
#include "app/windows/model_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {
class UploadDialog : public ModelDialog {
public:
    UploadDialog(UploadWindow& w, QWidget* parent) : ModelDialog(w, parent), w_(w)
    {
        setWindowTitle(QStringLiteral("上传分数得到10000分有玩具奖励"));
        auto* layout = new QFormLayout(this);
        resultLine_ = new QLabel(this);
        resultLine_->setObjectName(QStringLiteral("resultLabel"));
        layout->addRow(QStringLiteral("成绩："), resultLine_);
        nameEdit_ = new QLineEdit(this);
        nameEdit_->setObjectName(QStringLiteral("nameEdit"));
        layout->addRow(QStringLiteral("姓名："), nameEdit_);
        provinceBox_ = combo(QStringLiteral("provinceBox"), UploadWindow::ProvinceList(), &UploadWindow::setProvince);
        layout->addRow(QStringLiteral("省份："), provinceBox_);
        gradeBox_ = combo(QStringLiteral("gradeBox"), UploadWindow::GradeList(), &UploadWindow::setGrade);
        layout->addRow(QStringLiteral("年级："), gradeBox_);
        auto* sexes = new QHBoxLayout;
        boyButton_ = new QRadioButton(QStringLiteral("男"), this);
        boyButton_->setObjectName(QStringLiteral("boyButton"));
        girlButton_ = new QRadioButton(QStringLiteral("女"), this);
        girlButton_->setObjectName(QStringLiteral("girlButton"));
        sexes->addWidget(boyButton_);
        sexes->addWidget(girlButton_);
        layout->addRow(QStringLiteral("性别："), sexes);
        submitButton_ = new QPushButton(QStringLiteral("提交到网站看看你是第几名"), this);
        submitButton_->setObjectName(QStringLiteral("sendButton"));
        layout->addRow(submitButton_);

        connect(nameEdit_, &QLineEdit::textEdited, this, [this](const QString& t) { w_.setName(t); });
        connect(boyButton_, &QRadioButton::toggled, this, [this](bool on) { if (on) w_.setSex(UploadWindow::Sex::Boy); });
        connect(girlButton_, &QRadioButton::toggled, this, [this](bool on) { if (on) w_.setSex(UploadWindow::Sex::Girl); });
        connect(submitButton_, &QPushButton::clicked, this, [this] { w_.send(); });

        // The window's timer runs while the model has it on.
        timer_ = new QTimer(this);
        connect(timer_, &QTimer::timeout, this, [this] { w_.rankingDelay.fire(); });
        w_.rankingDelay.onChanged = [this] {
            if (w_.rankingDelay.enabled()) timer_->start(w_.rankingDelay.interval());
            else timer_->stop();
        };
        refresh();
    }
    ~UploadDialog() override { w_.rankingDelay.onChanged = nullptr; }

protected:
    void refresh() override
    {
        const QSignalBlocker b1(nameEdit_), b2(provinceBox_), b3(gradeBox_), b4(boyButton_), b5(girlButton_);
        resultLine_->setText(w_.resultLine);
        if (nameEdit_->text() != w_.nameField) nameEdit_->setText(w_.nameField);
        if (provinceBox_->currentText() != w_.provinceField) provinceBox_->setEditText(w_.provinceField);
        if (gradeBox_->currentText() != w_.gradeField) gradeBox_->setEditText(w_.gradeField);
        boyButton_->setChecked(w_.boyChosen);
        girlButton_->setChecked(w_.girlChosen);
        submitButton_->setEnabled(w_.submitEnabled);
    }

private:
    QComboBox* combo(const QString& name, const QStringList& items, void (UploadWindow::*set)(const QString&))
    {
        auto* box = new QComboBox(this);
        box->setObjectName(name);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->addItems(items);
        box->setCurrentIndex(-1);
        connect(box, &QComboBox::editTextChanged, this, [this, set](const QString& t) { (w_.*set)(t); });
        return box;
    }

    UploadWindow& w_;
    QLabel* resultLine_;
    QLineEdit* nameEdit_;
    QComboBox* provinceBox_;
    QComboBox* gradeBox_;
    QRadioButton* boyButton_;
    QRadioButton* girlButton_;
    QPushButton* submitButton_;
    QTimer* timer_;
};
} // namespace

std::unique_ptr<QDialog> CreateUploadView(UploadWindow& w, QWidget* parent)
{
    return std::make_unique<UploadDialog>(w, parent);
}
