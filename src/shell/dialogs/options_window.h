#pragma once
// The options window: problem count, memory time, decimal places, text size and the start page's
// background colour.
#include "platform/modal_window.h"

#include <array>
#include <vector>

class WindowState;

struct Rgb {
    int red = 0, green = 0, blue = 0;
};

// The colour of a caption of six hexadecimal digits RRGGBB.
Rgb ColourOfCaption(const QString& caption);

enum class TextSize { Small, Medium, Large };

class OptionsWindow : public ModalWindow {
public:
    explicit OptionsWindow(WindowState& f) : f_(f) {}
    WindowKind kind() const override { return WindowKind::Options; }
    void load() override;

    // One choice in each frame; false for a value the frame does not offer.
    bool setProblemCount(int count);
    bool setMemorySeconds(int seconds);
    bool setDecimalPlaces(int places);
    void setTextSize(TextSize size);
    // A swatch 0..15 (false outside), the design colour, or typed digits.
    bool chooseColour(int swatch);
    void chooseCurrentColour();
    void setColourText(const QString& text);
    void confirm();

    // The frames of choices, left to right: each choice's value and caption.
    enum FrameIndex { ProblemCountFrame, MemorySecondsFrame, DecimalPlacesFrame, TextSizeFrame };
    struct Frame {
        QString caption;
        std::vector<int> values; // TextSize as int in the last frame
        QStringList captions;
    };
    static const std::array<Frame, 4>& Frames();
    // The chosen choice's position in a frame; choosing by position is what the view's buttons do.
    int chosenIndex(int frame) const;
    bool choose(int frame, int index);

    int problemCount() const { return chosen_[ProblemCountFrame]; }
    int memorySeconds() const { return chosen_[MemorySecondsFrame]; }
    int decimalPlaces() const { return chosen_[DecimalPlacesFrame]; }
    TextSize textSize() const { return static_cast<TextSize>(chosen_[TextSizeFrame]); }

    static const std::array<QString, 16>& SwatchCaptions();
    std::array<Rgb, 16> swatchColours{};
    QString currentColourCaption = QStringLiteral("b8cede");
    Rgb currentColour;
    QString colourField;
    Rgb colourFieldColour;

private:
    // The chosen value of each frame: the design choices until load() takes the ones in force.
    std::array<int, 4> chosen_{10, 5, 1, static_cast<int>(TextSize::Small)};
    WindowState& f_;
};
