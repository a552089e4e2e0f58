#pragma once
// The site run inside another program on a thread of its own, so that the program's
// blocking page loads can reach it. Listens on the loopback address only.
#include <QString>
#include <QThread>
#include <future>
#include <memory>

namespace site {

class EmbeddedSite {
public:
    EmbeddedSite();
    ~EmbeddedSite();
    EmbeddedSite(const EmbeddedSite&) = delete;
    EmbeddedSite& operator=(const EmbeddedSite&) = delete;

    // Opens the store and listens on 127.0.0.1 at a free port, on the site's thread: the
    // caller goes on meanwhile (a program's start-up need not wait for it).
    void start(const QString& pagesDir, const QString& dbFile);
    // "127.0.0.1:PORT" once running, empty when it could not start (the reason is in
    // error()); waits for the start to finish.
    QString host() const;
    QString error() const;

private:
    struct Running;
    QThread thread_;
    QObject* context_ = nullptr;
    std::unique_ptr<Running> running_;
    QString error_;
    std::shared_future<quint16> port_; // set on the site's thread, once

};

} // namespace site
