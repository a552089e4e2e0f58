#pragma once
// The site on a socket. HTTP is libmicrohttpd's, which bounds every request: header and URL
// size, idle time, connections in all and per address. Its thread only moves bytes; the
// site's work runs on a pool of workers, so one slow page never holds the others.
#include "site/site.h"

#include <QHostAddress>
#include <QMutex>
#include <QThreadPool>
#include <cstdio>

struct MHD_Daemon;

namespace site {

struct FrontLimits {
    // Uploads wait here for their commit: enough workers that they share one.
    int workers = 16;
    // Connections open at once, in all (kept below the process's file limit) and from one
    // address (0: no cap of its own).
    int connections = 1000;
    int connectionsPerAddress = 64;
    // A connection that sends or reads nothing for this long is closed.
    int idleSeconds = 15;
    // Request line and headers of one request must fit here; longer ones get 414 or 431.
    int requestBytes = 16 * 1024;
};

class HttpFront {
public:
    // log: one line per request (time, address, method, path, status, milliseconds); none when null.
    explicit HttpFront(Site& site, const FrontLimits& limits = FrontLimits(), std::FILE* log = nullptr);
    ~HttpFront();
    HttpFront(const HttpFront&) = delete;
    HttpFront& operator=(const HttpFront&) = delete;

    // The port listened on (port 0 picks a free one); 0 when it cannot listen.
    quint16 listen(const QHostAddress& address, quint16 port);
    void stop();

    struct Exchange;

private:
    friend struct FrontCalls;
    Site& site_;
    FrontLimits limits_;
    std::FILE* log_;
    QThreadPool workers_;
    MHD_Daemon* daemon_ = nullptr;
    QMutex handing_;
    bool stopping_ = false; // under handing_
};

} // namespace site
