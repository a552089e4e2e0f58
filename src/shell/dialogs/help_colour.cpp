#include "shell/dialogs/help_colour.h"

#include "base/save_notice.h"
#include "base/text_file.h"

#include <QRegularExpression>

QString TrimBlanks(const QString& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == QLatin1Char(' ')) ++b;
    while (e > b && s[e - 1] == QLatin1Char(' ')) --e;
    return s.mid(b, e - b);
}

bool IsHexColour(const QString& text)
{
    static const QRegularExpression sixHex(QStringLiteral("^#?[0-9A-Fa-f]{6}$"));
    return sixHex.match(text).hasMatch();
}

bool RewriteBackgroundText(QString& text, const QString& colourText)
{
    static const QString marker = QStringLiteral("{BACKGROUND-COLOR:");
    QString colour = TrimBlanks(colourText);
    // Only a colour goes into the page: anything else would break it for good.
    if (!IsHexColour(colour)) return false;
    if (colour.startsWith(QLatin1Char('#'))) colour.remove(0, 1);
    const qsizetype at = text.indexOf(marker, 0, Qt::CaseSensitive);
    if (at < 0) return false;
    const qsizetype valueStart = at + marker.size();
    const qsizetype close = text.indexOf(QLatin1Char('}'), at);
    if (close < 0) return false;
    const QString oldValue = TrimBlanks(text.mid(valueStart, close - valueStart));
    const QString newValue = QLatin1Char('#') + colour;
    if (IsHexColour(oldValue) && oldValue.startsWith(QLatin1Char('#'))) {
        text.replace(oldValue, newValue, Qt::CaseSensitive);
    } else {
        // A rule holding no colour is mended in place; the rest of the page is not searched.
        text.replace(valueStart, close - valueStart, QLatin1Char(' ') + newValue);
    }
    // The page ends with a line end, once: a colour changed often never grows it.
    if (!text.endsWith(QStringLiteral("\r\n"))) text += QStringLiteral("\r\n");
    return true;
}

bool RewriteHelpBackground(const QString& path, const QString& colourText)
{
    std::optional<QString> text = textfile::readGbk(path, textfile::kHelpCap);
    if (!text || !RewriteBackgroundText(*text, colourText)) return false;
    safefile::Failure why = safefile::Failure::None;
    const bool written = textfile::writeGbk(path, *text, &why);
    // A file saved whose folder could not be synced is told too.
    savenotice::tell(savenotice::Saved::HelpColour, why);
    return written;
}
