#include "shell/dialogs/options_window.h"

#include "window/window_state.h"
#include "shell/dialogs/help_colour.h"
#include "shell/dialogs/shell_log.h"

#include <algorithm>
#include <climits>

Rgb ColourOfCaption(const QString& caption)
{
    const auto part = [&](int i) { return caption.mid(i, 2).toInt(nullptr, 16); };
    return Rgb{part(0), part(2), part(4)};
}

const std::array<OptionsWindow::Frame, 4>& OptionsWindow::Frames()
{
    static const std::array<Frame, 4> frames{{
        {QStringLiteral("计算题的出题数"), {10, 20, 50}, {QStringLiteral("10道题"), QStringLiteral("20道题"), QStringLiteral("50道题")}},
        {QStringLiteral("游戏－训练记忆的记忆时间"), {3, 5, 8}, {QStringLiteral("3秒"), QStringLiteral("5秒"), QStringLiteral("8秒")}},
        {QStringLiteral("小数题小数位数设置"), {1, 2, 3, 4}, {QStringLiteral("1位"), QStringLiteral("2位"), QStringLiteral("3位"), QStringLiteral("4位")}},
        {QStringLiteral("字体大小设置"),
         {static_cast<int>(TextSize::Small), static_cast<int>(TextSize::Medium), static_cast<int>(TextSize::Large)},
         {QStringLiteral("小"), QStringLiteral("中"), QStringLiteral("大")}},
    }};
    return frames;
}

const std::array<QString, 16>& OptionsWindow::SwatchCaptions()
{
    static const std::array<QString, 16> captions{
        QStringLiteral("e6b422"), QStringLiteral("aacf53"), QStringLiteral("f09199"), QStringLiteral("dccb18"),
        QStringLiteral("f1bf99"), QStringLiteral("a2d7dd"), QStringLiteral("dcd3b2"), QStringLiteral("b4866b"),
        QStringLiteral("a1a46d"), QStringLiteral("698aab"), QStringLiteral("3eb370"), QStringLiteral("eec362"),
        QStringLiteral("956f29"), QStringLiteral("b8d200"), QStringLiteral("7b8d42"), QStringLiteral("507ea4")};
    return captions;
}

namespace {
int indexOf(const std::vector<int>& values, int value)
{
    const auto it = std::find(values.begin(), values.end(), value);
    return it == values.end() ? -1 : static_cast<int>(it - values.begin());
}
} // namespace

int OptionsWindow::chosenIndex(int frame) const
{
    if (frame < 0 || frame >= static_cast<int>(Frames().size())) return -1;
    return indexOf(Frames()[static_cast<size_t>(frame)].values, chosen_[static_cast<size_t>(frame)]);
}

bool OptionsWindow::choose(int frame, int index)
{
    if (frame < 0 || frame >= static_cast<int>(Frames().size())) return false;
    const std::vector<int>& values = Frames()[static_cast<size_t>(frame)].values;
    if (index < 0 || index >= static_cast<int>(values.size())) return false;
    chosen_[static_cast<size_t>(frame)] = values[static_cast<size_t>(index)];
    changed();
    return true;
}

bool OptionsWindow::setProblemCount(int count)
{
    return choose(ProblemCountFrame, indexOf(Frames()[ProblemCountFrame].values, count));
}

bool OptionsWindow::setMemorySeconds(int seconds)
{
    return choose(MemorySecondsFrame, indexOf(Frames()[MemorySecondsFrame].values, seconds));
}

bool OptionsWindow::setDecimalPlaces(int places)
{
    return choose(DecimalPlacesFrame, indexOf(Frames()[DecimalPlacesFrame].values, places));
}

void OptionsWindow::setTextSize(TextSize size)
{
    choose(TextSizeFrame, indexOf(Frames()[TextSizeFrame].values, static_cast<int>(size)));
}

void OptionsWindow::load()
{
    // The window opens on the choices in force: 确定 after changing one keeps the others.
    const auto fits = [](long v) { return static_cast<int>(std::clamp<long>(v, INT_MIN, INT_MAX)); };
    chosen_[ProblemCountFrame] = fits(f_.options.problemCount);
    chosen_[MemorySecondsFrame] = fits(f_.options.memoryGameSeconds);
    chosen_[DecimalPlacesFrame] = fits(f_.options.decimalPlaces);
    const QString& font = f_.options.pageFontSize;
    chosen_[TextSizeFrame] = static_cast<int>(font == QLatin1String("9")   ? TextSize::Large
                                              : font == QLatin1String("6") ? TextSize::Medium
                                                                           : TextSize::Small);
    currentColour = ColourOfCaption(currentColourCaption);
    colourFieldColour = currentColour;
    colourField = currentColourCaption;
    for (size_t i = 0; i < 16; ++i) swatchColours[i] = ColourOfCaption(SwatchCaptions()[i]);
    changed();
}

bool OptionsWindow::chooseColour(int index)
{
    if (index < 0 || index > 15) return false;
    colourFieldColour = swatchColours[static_cast<size_t>(index)];
    colourField = SwatchCaptions()[static_cast<size_t>(index)];
    changed();
    return true;
}

void OptionsWindow::chooseCurrentColour()
{
    colourFieldColour = currentColour;
    colourField = currentColourCaption;
    changed();
}

void OptionsWindow::setColourText(const QString& text)
{
    colourField = text;
    changed();
}

void OptionsWindow::confirm()
{
    f_.options.problemCount = problemCount();
    f_.options.memoryGameSeconds = memorySeconds();
    f_.options.decimalPlaces = decimalPlaces();
    const auto size = [&](const char* font, const char* height, const char* points) {
        f_.options.pageFontSize = QString::fromLatin1(font);
        f_.options.answerFieldHeight = QString::fromLatin1(height);
        f_.options.answerFieldFontSize = QString::fromLatin1(points);
    };
    switch (textSize()) {
    case TextSize::Small: size("3", "21", "12"); break;
    case TextSize::Medium: size("6", "32", "22"); break;
    case TextSize::Large: size("9", "45", "33"); break;
    }
    // The colour goes into the start page; any failure leaves the page as it was.
    shell::RunLogged("rewriting the start page's background colour",
                     [&] { RewriteHelpBackground(f_.programPath(QStringLiteral("help.htm")), colourField); });
    unload();
}
