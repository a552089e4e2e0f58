#pragma once
// The options window ("frmOption" to the driver): problem count, memory time, decimal places, text size and the start page's
// background colour.
#include "platform/modal_window.h"

#include <array>
#include <vector>

class MainWindowState;

struct Rgb {
    int red = 0, green = 0, blue = 0;
};

// The colour of a caption of six hexadecimal digits RRGGBB.
Rgb ColourOfCaption(const QString& caption);

class OptionsWindow : public ModalWindow {
public:
    explicit OptionsWindow(MainWindowState& f);
    QString name() const override { return QStringLiteral("frmOption"); }
    void load() override;
    bool setText(const QString& control, const QString& text) override;
    bool check(const QString& control) override;
    bool click(const QString& control) override;
    QString text(const QString& control) const override;

    void onSwatchClicked(int index);
    void onCurrentColourClicked();
    void onConfirm();

    // A frame of option buttons, left to right, with the variable values each one sets.
    struct Frame {
        QString caption;
        std::vector<int> options;      // option numbers (Option1 is 1)
        QStringList captions;
    };
    static const std::array<Frame, 4>& Frames();

    // optionChosen number -> selected; index 0 unused.
    std::array<bool, 14> optionChosen{};
    void selectOption(int number);

    static const std::array<QString, 16>& SwatchCaptions();
    std::array<Rgb, 16> swatchColours{};
    QString currentColourCaption = QStringLiteral("b8cede");
    Rgb currentColour;
    QString colourField;
    Rgb colourFieldColour;

private:
    void changed() { if (onChanged) onChanged(); }
    MainWindowState& f_;
};
