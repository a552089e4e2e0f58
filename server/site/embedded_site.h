#pragma once
// The site run inside another program on a thread of its own, so that the program's
// blocking page loads can reach it. Listens on the loopback address only.
#include <QString>
#include <QThread>
#include <memory>

namespace site {

class EmbeddedSite {
public:
    EmbeddedSite();
    ~EmbeddedSite();
    EmbeddedSite(const EmbeddedSite&) = delete;
    EmbeddedSite& operator=(const EmbeddedSite&) = delete;

    // Opens the store and listens on 127.0.0.1 at a free port; false and a reason when it cannot.
    bool start(const QString& pagesDir, const QString& dbFile, QString* error = nullptr);
    // "127.0.0.1:PORT" while running, else empty.
    QString host() const;

private:
    struct Running;
    QThread thread_;
    QObject* context_ = nullptr;
    std::unique_ptr<Running> running_;
    quint16 port_ = 0;
};

} // namespace site
