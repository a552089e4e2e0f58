/*
 * Turns the game descriptions text into HTML, either all of it or one numbered description, and
 * calls FillGameDescriptions before reading the text.
 */
#include "pages/game_texts.h"

#include "window/page_state.h"
#include "pages/builtin_texts/game_descriptions.h"

namespace {
QString asHtml(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("<br>")); }
} // namespace

QString GameDescriptionsPage(TextCaches& texts)
{
    FillGameDescriptions(texts);
    return asHtml(texts.gameDescriptions);
}

QString GameDescriptionPage(TextCaches& texts, int n)
{
    FillGameDescriptions(texts);
    const QString head = QStringLiteral("【") + QString::number(n) + QStringLiteral("】");
    // The head is looked for at the very start or right after a CR LF; its closing bracket stops
    // "【1】" from matching "【12】".
    qsizetype from = texts.gameDescriptions.startsWith(head) ? 0 : texts.gameDescriptions.indexOf(QStringLiteral("\r\n") + head);
    if (from < 0) return QString();
    // Steps past the CR LF so the description starts at its bracket.
    if (from > 0) from += 2;
    const qsizetype next = texts.gameDescriptions.indexOf(QStringLiteral("\r\n【"), from);
    // The length keeps the CR LF before the next head, which becomes a trailing <br>; when there
    // is no next head, the rest of the text is taken.
    return asHtml(texts.gameDescriptions.mid(from, next < 0 ? -1 : next + 2 - from));
}
