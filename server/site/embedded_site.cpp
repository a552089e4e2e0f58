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
    port_.wait();
    // The sockets and the database connection belong to the site's thread: end them there.
    QMetaObject::invokeMethod(context_, [this] { running_.reset(); }, Qt::BlockingQueuedConnection);
    context_->deleteLater();
    thread_.quit();
    thread_.wait();
}

void EmbeddedSite::start(const QString& pagesDir, const QString& dbFile)
{
    if (thread_.isRunning()) return;
    context_ = new QObject;
    context_->moveToThread(&thread_);
    auto ready = std::make_shared<std::promise<quint16>>();
    port_ = ready->get_future().share();
    thread_.start();
    QMetaObject::invokeMethod(context_, [this, pagesDir, dbFile, ready] {
        auto r = std::make_unique<Running>();
        quint16 port = 0;
        if (r->store.open(dbFile, &error_)) {
            r->site = std::make_unique<Site>(pagesDir, r->store);
            r->front = std::make_unique<HttpFront>(*r->site, FrontLimits{2});
            port = r->front->listen(QHostAddress::LocalHost, 0);
            if (port == 0) error_ = QStringLiteral("no free port");
            else running_ = std::move(r);
        }
        ready->set_value(port);
    });
}

QString EmbeddedSite::host() const
{
    quint16 port = 0;
    try {
        if (port_.valid()) port = port_.get();
    } catch (const std::future_error&) {
        // The start never ran: no site.
    }
    return port ? QStringLiteral("127.0.0.1:") + QString::number(port) : QString();
}

QString EmbeddedSite::error() const
{
    if (port_.valid()) port_.wait();
    return error_;
}

} // namespace site
