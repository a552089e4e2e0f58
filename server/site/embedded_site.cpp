#include "site/embedded_site.h"

#include "site/http_front.h"
#include "site/score_store.h"
#include "site/site.h"

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTimer>

namespace site {

struct EmbeddedSite::Running {
    ScoreStore store;
    std::unique_ptr<Site> site;
    std::unique_ptr<HttpFront> front;
    // The results file deleted under the program: what the site still holds is written back.
    QTimer watch;
    bool warned = false;
};

namespace {
// Long enough for an upload's commit on a slow disk.
constexpr int kStopGraceMs = 3000;

bool folderTakesFiles(const QString& folder)
{
    if (!QDir().mkpath(folder)) return false;
    QTemporaryFile probe(folder + QStringLiteral("/.results-probe-XXXXXX"));
    return probe.open();
}

// Where the results are kept: a folder that cannot be written keeps them in the user's
// data folder instead. Empty when the file there cannot be written.
QString writableDatabaseFile(const QString& file)
{
    QFileInfo fi(file);
    if (!folderTakesFiles(fi.absolutePath())) {
        fi = QFileInfo(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/results.sqlite"));
        if (!folderTakesFiles(fi.absolutePath())) return QString();
    }
    return !fi.exists() || (fi.isFile() && fi.isWritable()) ? fi.absoluteFilePath() : QString();
}
} // namespace

EmbeddedSite::EmbeddedSite() = default;

EmbeddedSite::~EmbeddedSite()
{
    if (!thread_.isRunning()) return;
    port_.wait();
    // The sockets and the database connection belong to the site's thread: end them there.
    // A request still waiting after a short grace (the program is closing) is left behind
    // with what it uses, for the process's end to take.
    QMetaObject::invokeMethod(
        context_,
        [this] {
            if (running_ && !running_->front->stop(kStopGraceMs)) running_.release();
            running_.reset();
        },
        Qt::BlockingQueuedConnection);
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
        const QString file = writableDatabaseFile(dbFile);
        if (file.isEmpty()) error_ = QStringLiteral("the results file cannot be written: ") + dbFile;
        else if (r->store.open(file, &error_)) {
            r->site = std::make_unique<Site>(pagesDir, r->store);
            // One child at this computer: few threads.
            FrontLimits limits;
            limits.workers = 2;
            limits.staticWorkers = 1;
            limits.rankingWorkers = 1;
            limits.ioThreads = 1;
            r->front = std::make_unique<HttpFront>(*r->site, limits);
            port = r->front->listen(QHostAddress::LocalHost, 0);
            if (port == 0) error_ = QStringLiteral("no free port");
            else {
                Running* on = r.get();
                QObject::connect(&on->watch, &QTimer::timeout, [on] {
                    const QString missing = on->store.missingFile();
                    if (missing.isEmpty() || on->warned) return;
                    on->warned = true;
                    const QString why = on->store.writeBack();
                    qWarning("own site: %s was deleted or replaced; %s", qPrintable(missing),
                             why.isEmpty() ? "every upload it stored was written back" : qPrintable(QStringLiteral("cannot write it back: ") + why));
                });
                on->watch.start(2000);
                running_ = std::move(r);
            }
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
