#include "shell/dialogs/options_window.h"

#include "common/main_window_state.h"
#include "shell/dialogs/help_colour.h"

#include <QRegularExpression>
#include <algorithm>

Rgb ColourOfCaption(const QString& caption)
{
    const auto part = [&](int i) { return caption.mid(i, 2).toInt(nullptr, 16); };
    return Rgb{part(0), part(2), part(4)};
}

const std::array<OptionsWindow::Frame, 4>& OptionsWindow::Frames()
{
    static const std::array<Frame, 4> frames{{
        {QStringLiteral("计算题的出题数"), {1, 2, 3}, {QStringLiteral("10道题"), QStringLiteral("20道题"), QStringLiteral("50道题")}},
        {QStringLiteral("游戏－训练记忆的记忆时间"), {6, 5, 4}, {QStringLiteral("3秒"), QStringLiteral("5秒"), QStringLiteral("8秒")}},
        {QStringLiteral("小数题小数位数设置"), {7, 8, 9, 10}, {QStringLiteral("1位"), QStringLiteral("2位"), QStringLiteral("3位"), QStringLiteral("4位")}},
        {QStringLiteral("字体大小设置"), {13, 11, 12}, {QStringLiteral("小"), QStringLiteral("中"), QStringLiteral("大")}},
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

OptionsWindow::OptionsWindow(MainWindowState& f) : f_(f)
{
    // The design selections.
    for (int n : {1, 5, 7, 13}) optionChosen[static_cast<size_t>(n)] = true;
}

void OptionsWindow::selectOption(int number)
{
    for (const Frame& fr : Frames()) {
        if (std::find(fr.options.begin(), fr.options.end(), number) == fr.options.end()) continue;
        for (int n : fr.options) optionChosen[static_cast<size_t>(n)] = n == number;
    }
    changed();
}

void OptionsWindow::load()
{
    currentColour = ColourOfCaption(currentColourCaption);
    colourFieldColour = currentColour;
    colourField = currentColourCaption;
    for (size_t i = 0; i < 16; ++i) swatchColours[i] = ColourOfCaption(SwatchCaptions()[i]);
    changed();
}

void OptionsWindow::onSwatchClicked(int index)
{
    if (index < 0 || index > 15) return;
    colourFieldColour = swatchColours[static_cast<size_t>(index)];
    colourField = SwatchCaptions()[static_cast<size_t>(index)];
    changed();
}

void OptionsWindow::onCurrentColourClicked()
{
    colourFieldColour = currentColour;
    colourField = currentColourCaption;
    changed();
}

void OptionsWindow::onConfirm()
{
    if (optionChosen[1]) f_.options.problemCount = 10;
    if (optionChosen[2]) f_.options.problemCount = 20;
    if (optionChosen[3]) f_.options.problemCount = 50;
    if (optionChosen[4]) f_.options.memoryGameSeconds = 8;
    if (optionChosen[5]) f_.options.memoryGameSeconds = 5;
    if (optionChosen[6]) f_.options.memoryGameSeconds = 3;
    if (optionChosen[7]) f_.options.decimalPlaces = 1;
    if (optionChosen[8]) f_.options.decimalPlaces = 2;
    if (optionChosen[9]) f_.options.decimalPlaces = 3;
    if (optionChosen[10]) f_.options.decimalPlaces = 4;
    const auto size = [&](const char* font, const char* height, const char* points) {
        f_.options.pageFontSize = QString::fromLatin1(font);
        f_.options.answerFieldHeight = QString::fromLatin1(height);
        f_.options.answerFieldFontSize = QString::fromLatin1(points);
    };
    if (optionChosen[13]) size("3", "21", "12");
    if (optionChosen[11]) size("6", "32", "22");
    if (optionChosen[12]) size("9", "45", "33");
    // The colour goes into the start page; any failure leaves the page as it was.
    try { RewriteHelpBackground(f_.programPath(QStringLiteral("help.htm")), colourField); } catch (...) {}
    unload();
}

namespace {
// "Option7" -> 7, "Label1(3)" or "Label1_3" -> 3 with the prefix "Label1"; -1 when it does not match.
int numberAfter(const QString& control, const QString& prefix)
{
    static const QRegularExpression pattern(QStringLiteral("^([A-Za-z]+\\d?)(?:\\((\\d+)\\)|_(\\d+))$"));
    if (prefix == QLatin1String("Option")) {
        if (!control.startsWith(prefix)) return -1;
        bool ok = false;
        const int n = control.mid(prefix.size()).toInt(&ok);
        return ok ? n : -1;
    }
    const auto m = pattern.match(control);
    if (!m.hasMatch() || m.captured(1) != prefix) return -1;
    return (m.captured(2).isEmpty() ? m.captured(3) : m.captured(2)).toInt();
}
} // namespace

bool OptionsWindow::setText(const QString& control, const QString& text)
{
    if (control != QLatin1String("Text1")) return false;
    colourField = text;
    changed();
    return true;
}

bool OptionsWindow::check(const QString& control)
{
    const int n = numberAfter(control, QStringLiteral("Option"));
    if (n < 1 || n > 13) return false;
    selectOption(n);
    return true;
}

bool OptionsWindow::click(const QString& control)
{
    if (control == QLatin1String("Command1")) {
        onConfirm();
        return true;
    }
    if (control == QLatin1String("Label3")) {
        onCurrentColourClicked();
        return true;
    }
    const int swatch = numberAfter(control, QStringLiteral("Label1"));
    if (swatch >= 0 && swatch <= 15) {
        onSwatchClicked(swatch);
        return true;
    }
    return check(control);
}

QString OptionsWindow::text(const QString& control) const
{
    if (control == QLatin1String("Text1")) return colourField;
    const int n = numberAfter(control, QStringLiteral("Option"));
    if (n >= 1 && n <= 13) return optionChosen[static_cast<size_t>(n)] ? QStringLiteral("1") : QStringLiteral("0");
    return QString();
}
