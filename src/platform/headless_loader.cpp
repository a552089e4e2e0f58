#include "platform/headless_loader.h"

#include "base/program_folder.h"

#include <QEventLoop>
#include "base/safe_file.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>

QString DecodePage(const QByteArray& bytes)
{
    const QByteArray head = bytes.left(1024).toLower();
    if (bytes.startsWith("\xEF\xBB\xBF") || head.contains("charset=utf-8") || head.contains("charset=\"utf-8\""))
        return QString::fromUtf8(bytes);
    QStringDecoder gbk("GBK");
    return gbk.decode(bytes);
}

QString UnreachablePage(const QString& url)
{
    return QStringLiteral("<html><head><title>无法显示此页</title></head><body><h3>无法显示此页</h3><p>")
         + url.toHtmlEscaped() + QStringLiteral("</p></body></html>");
}

void HeadlessLoader::load(BrowserPane& pane, const QString& url)
{
    pending_.push_back({&pane, url});
}

void HeadlessLoader::processPending()
{
    // A completion may start another load; bound the chain so a page cannot loop forever.
    for (int guard = 0; !pending_.empty() && guard < 100; ++guard) {
        Pending p = pending_.front();
        pending_.pop_front();
        p.pane->completeLoad(p.url, fetch(p.url));
    }
}

QString HeadlessLoader::fetch(const QString& url) const
{
    const QUrl u(url);
    const QString scheme = u.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) return fetchWeb(url);
    return fetchFile(url, scheme == QLatin1String("file") ? u.toLocalFile() : folder_.resolve(url));
}

QString HeadlessLoader::fetchWeb(const QString& url) const
{
    QNetworkAccessManager nam;
    QNetworkRequest req{QUrl(url)};
    req.setTransferTimeout(5000);
    QNetworkReply* reply = nam.get(req);
    QByteArray body;
    bool tooLong = false;
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        body += reply->read(limits_.maxBytes + 1 - body.size());
        if (body.size() > limits_.maxBytes) reply->abort();
    });
    // A server that sends a byte now and then never trips the transfer time-out.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        tooLong = true;
        reply->abort();
    });
    deadline.start(limits_.timeoutMs);
    if (!reply->isFinished()) loop.exec();
    if (reply->isOpen()) body += reply->read(limits_.maxBytes + 1 - body.size());
    const bool ok = reply->error() == QNetworkReply::NoError && !tooLong && body.size() <= limits_.maxBytes;
    delete reply;
    return ok ? DecodePage(body) : UnreachablePage(url);
}

QString HeadlessLoader::fetchFile(const QString& url, const QString& path) const
{
    // Only a regular file within the cap: a pipe or device may never answer or never end.
    const std::optional<QByteArray> bytes = safefile::read(path, limits_.maxBytes);
    return bytes ? DecodePage(*bytes) : UnreachablePage(url);
}
