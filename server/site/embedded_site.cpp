#include "site/embedded_site.h"

#include "site/http_front.h"
#include "site/score_store.h"
#include "site/site.h"

#include <QHostAddress>

namespace site {

struct EmbeddedSite::Running {
    ScoreStore store;
    std::unique_ptr<Site> site;
    std::unique_ptr<HttpFront> front;
};

EmbeddedSite::EmbeddedSite() = default;

EmbeddedSite::~EmbeddedSite()
{
    if (!thread_.isRunning()) return;
    // The sockets and the database connection belong to the site's thread: end them there.
    QMetaObject::invokeMethod(context_, [this] { running_.reset(); }, Qt::BlockingQueuedConnection);
    context_->deleteLater();
    thread_.quit();
    thread_.wait();
}

bool EmbeddedSite::start(const QString& pagesDir, const QString& dbFile, QString* error)
{
    if (thread_.isRunning()) return port_ != 0;
    context_ = new QObject;
    context_->moveToThread(&thread_);
    thread_.start();
    QString reason;
    QMetaObject::invokeMethod(
        context_,
        [&] {
            auto r = std::make_unique<Running>();
            if (!r->store.open(dbFile, &reason)) return;
            r->site = std::make_unique<Site>(pagesDir, r->store);
            r->front = std::make_unique<HttpFront>(*r->site);
            port_ = r->front->listen(QHostAddress::LocalHost, 0);
            if (port_ == 0) reason = QStringLiteral("no free port");
            else running_ = std::move(r);
        },
        Qt::BlockingQueuedConnection);
    if (error) *error = reason;
    return port_ != 0;
}

QString EmbeddedSite::host() const
{
    return port_ ? QStringLiteral("127.0.0.1:") + QString::number(port_) : QString();
}

} // namespace site
