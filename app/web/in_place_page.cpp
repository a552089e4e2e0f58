#include "app/web/in_place_page.h"

#include <QRegularExpression>

bool CanWriteInPlace(const QString& html, bool followsLinks)
{
    static const QRegularExpression link(QStringLiteral(R"(<\s*(a|area|form)\b)"), QRegularExpression::CaseInsensitiveOption);
    if (followsLinks && link.match(html).hasMatch()) return false;
    static const QRegularExpression unsafe(
        QStringLiteral(R"(<\s*(script|!doctype|frameset|frame|base|object|embed|applet|meta[^>]*http-equiv)\b|\son[a-z]+\s*=)"),
        QRegularExpression::CaseInsensitiveOption);
    return !unsafe.match(html).hasMatch();
}
