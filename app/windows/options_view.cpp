#include "app/windows/dialog_views.h"

#include "shell/dialogs/options_window.h"
#include "app/windows/model_dialog.h"

#include <QButtonGroup>
#include <QColor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <vector>

namespace {
QString background(const Rgb& c)
{
    return QStringLiteral("background-color: %1; border: 1px solid #808080; padding: 3px;").arg(QColor(c.red, c.green, c.blue).name());
}

class OptionsDialog : public ModelDialog {
public:
    OptionsDialog(OptionsWindow& w, QWidget* parent) : ModelDialog(w, parent), w_(w)
    {
        setWindowTitle(QStringLiteral("选项"));
        auto* columns = new QHBoxLayout;
        auto* left = new QVBoxLayout;
        for (size_t f = 0; f < OptionsWindow::Frames().size(); ++f) {
            const OptionsWindow::Frame& frame = OptionsWindow::Frames()[f];
            auto* box = new QGroupBox(frame.caption, this);
            auto* row = new QHBoxLayout(box);
            auto* group = new QButtonGroup(box);
            for (size_t i = 0; i < frame.values.size(); ++i) {
                const int frameIndex = static_cast<int>(f), index = static_cast<int>(i);
                auto* radio = new QRadioButton(frame.captions.value(index), box);
                radio->setObjectName(QStringLiteral("choice_%1_%2").arg(frameIndex).arg(index));
                group->addButton(radio);
                row->addWidget(radio);
                radios_[f].push_back(radio);
                connect(radio, &QRadioButton::toggled, this, [this, frameIndex, index](bool on) {
                    if (on) w_.choose(frameIndex, index);
                });
            }
            left->addWidget(box);
        }
        columns->addLayout(left);

        auto* colours = new QGroupBox(QStringLiteral("背景色设置"), this);
        auto* grid = new QGridLayout(colours);
        for (int i = 0; i < 16; ++i) {
            // Shown as the colour itself; the stored value stays the caption.
            auto* swatch = new QPushButton(colours);
            swatch->setObjectName(QStringLiteral("swatch_%1").arg(i));
            swatch->setMinimumSize(40, 24);
            // Return after a colour click presses 确定, not the colour again.
            swatch->setAutoDefault(false);
            swatch->setToolTip(QStringLiteral("点这里选这种背景色"));
            swatch->setAccessibleName(QStringLiteral("背景色") + QString::number(i + 1));
            swatches_[static_cast<size_t>(i)] = swatch;
            grid->addWidget(swatch, i / 4, i % 4);
            connect(swatch, &QPushButton::clicked, this, [this, i] { w_.chooseColour(i); });
        }
        grid->addWidget(new QLabel(QStringLiteral("默认初始背景色："), colours), 4, 0, 1, 2);
        currentColourLabel_ = new QPushButton(w_.currentColourCaption, colours);
        currentColourLabel_->setObjectName(QStringLiteral("currentColourButton"));
        currentColourLabel_->setAutoDefault(false);
        grid->addWidget(currentColourLabel_, 4, 2);
        connect(currentColourLabel_, &QPushButton::clicked, this, [this] { w_.chooseCurrentColour(); });
        colourEdit_ = new QLineEdit(colours);
        colourEdit_->setObjectName(QStringLiteral("colourEdit"));
        grid->addWidget(colourEdit_, 5, 0, 1, 4);
        connect(colourEdit_, &QLineEdit::textEdited, this, [this](const QString& t) { w_.setColourText(t); });
        auto* right = new QVBoxLayout;
        right->addWidget(colours);
        right->addStretch();
        auto* ok = new QPushButton(QStringLiteral("确定"), this);
        ok->setObjectName(QStringLiteral("confirmButton"));
        ok->setDefault(true);
        right->addWidget(ok, 0, Qt::AlignRight);
        connect(ok, &QPushButton::clicked, this, [this] { w_.confirm(); });
        columns->addLayout(right);
        setLayout(columns);
        refresh();
    }

protected:
    void refresh() override
    {
        for (size_t f = 0; f < radios_.size(); ++f) {
            const int chosen = w_.chosenIndex(static_cast<int>(f));
            for (size_t i = 0; i < radios_[f].size(); ++i) {
                const QSignalBlocker block(radios_[f][i]);
                radios_[f][i]->setChecked(static_cast<int>(i) == chosen);
            }
        }
        for (size_t i = 0; i < 16; ++i) swatches_[i]->setStyleSheet(background(w_.swatchColours[i]));
        currentColourLabel_->setStyleSheet(background(w_.currentColour));
        const QSignalBlocker block(colourEdit_);
        if (colourEdit_->text() != w_.colourField) colourEdit_->setText(w_.colourField);
        colourEdit_->setStyleSheet(background(w_.colourFieldColour));
    }

private:
    OptionsWindow& w_;
    std::array<std::vector<QRadioButton*>, 4> radios_; // per frame, left to right
    std::array<QPushButton*, 16> swatches_{};
    QPushButton* currentColourLabel_;
    QLineEdit* colourEdit_;
};
} // namespace

std::unique_ptr<QDialog> CreateOptionsView(OptionsWindow& w, QWidget* parent)
{
    return std::make_unique<OptionsDialog>(w, parent);
}
