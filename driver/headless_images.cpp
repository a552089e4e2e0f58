// "print images" headless: the main pane's pictures resolved as the view would resolve
// them, each checked on the disk or on its site.
#include "headless_host.h"

#include "common/main_window_state.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>
#include <functional>

namespace {
void collectImages(const dom::Node* n, std::vector<const dom::Node*>& out)
{
    if (n->isElement() && n->localName() == QLatin1String("img")) out.push_back(n);
    for (const auto& c : n->children()) collectImages(c.get(), out);
}

QUrl documentBase(const MainWindowState& f)
{
    const QString address = f.mainPane.LocationURL();
    if (address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) || address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)
        || address.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QUrl(address);
    if (address.isEmpty() || address.startsWith(QLatin1String("about:"), Qt::CaseInsensitive))
        return QUrl::fromLocalFile(f.folder.root() + QLatin1Char('/'));
    return QUrl::fromLocalFile(f.folder.resolve(address));
}

bool pageExists(const QUrl& url)
{
    QNetworkAccessManager nam;
    QNetworkRequest request(url);
    request.setTransferTimeout(5000);
    QNetworkReply* reply = nam.head(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) loop.exec();
    const bool ok = reply->error() == QNetworkReply::NoError;
    delete reply;
    return ok;
}
} // namespace

std::vector<DriverHost::Picture> HeadlessHost::images()
{
    std::vector<const dom::Node*> nodes;
    if (const dom::Node* root = state_->mainPane.Document()->documentElement()) collectImages(root, nodes);
    const QUrl base = documentBase(*state_);
    std::vector<Picture> out;
    for (const dom::Node* img : nodes) {
        QString src = img->attribute(QStringLiteral("src")).trimmed();
        // Browsers read a backslash in an address as a slash.
        src.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QUrl url = base.resolved(QUrl(src));
        const bool loaded = !src.isEmpty() && (url.isLocalFile() ? QFileInfo(url.toLocalFile()).isFile() : pageExists(url));
        out.push_back({url.toString(QUrl::FullyEncoded), loaded});
    }
    return out;
}
