#include "app/web/in_place_page.h"

#include "platform/headless_loader.h"

#include <QNetworkReply>
#include <QRegularExpression>

bool CanWriteInPlace(const QString& html, bool followsLinks)
{
    static const QRegularExpression link(QStringLiteral(R"(<\s*(a|area|form)\b)"), QRegularExpression::CaseInsensitiveOption);
    if (followsLinks && link.match(html).hasMatch()) return false;
    static const QRegularExpression unsafe(
        QStringLiteral(R"(<\s*(script|!doctype|frameset|i?frame|base|object|embed|applet)\b|<\s*meta\b[^>]*\bhttp-equiv\s*=\s*(?!["']?content-type\b)|\son[a-z]+\s*=)"),
        QRegularExpression::CaseInsensitiveOption);
    return !unsafe.match(html).hasMatch();
}

bool HasScript(const QString& html)
{
    static const QRegularExpression script(QStringLiteral(R"(<\s*script\b)"), QRegularExpression::CaseInsensitiveOption);
    return script.match(html).hasMatch();
}

bool SameOrigin(const QUrl& a, const QUrl& b)
{
    return a.isValid() && b.isValid() && a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(-1) == b.port(-1);
}

std::optional<QString> WebPageToWrite(QNetworkReply& reply, const QUrl& askedUrl, qint64 maxBytes, bool followsLinks)
{
    if (reply.error() != QNetworkReply::NoError || reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200
        || !SameOrigin(reply.url(), askedUrl))
        return std::nullopt;
    const QString type = reply.header(QNetworkRequest::ContentTypeHeader).toString().toLower();
    if (!type.startsWith(QLatin1String("text/html"))) return std::nullopt;
    const QByteArray bytes = reply.read(maxBytes + 1);
    if (bytes.size() > maxBytes) return std::nullopt;
    // The server's word on the encoding comes first, as in the view.
    const QString html = type.contains(QLatin1String("charset=utf-8")) ? QString::fromUtf8(bytes) : DecodePage(bytes);
    if (!CanWriteInPlace(html, followsLinks)) return std::nullopt;
    return html;
}
