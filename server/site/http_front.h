#pragma once
// The site on a socket. HTTP is libmicrohttpd's, which bounds every request: header and URL
// size, idle time, connections in all and per address. Its thread only moves bytes; the
// site's work runs on workers of three lanes (static pages, uploads, rankings), each with
// its own queue, so that no kind of request starves another.
#include "site/site.h"

#include <QHostAddress>
#include <QMutex>
#include <QThreadPool>
#include <QWaitCondition>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <unordered_set>

struct MHD_Daemon;

namespace site {

struct FrontLimits {
    // Workers of each lane. Uploads wait for their commit: enough of them that they share one.
    int workers = 16;
    int staticWorkers = 4;
    int rankingWorkers = 0; // 0: the machine's cores
    // Threads of the library moving bytes, each over its own share of the connections.
    int ioThreads = 4;
    // Requests of one lane waiting for a worker beyond this are answered 503 at once.
    int queued = 256;
    // Uploads wait longer: a school's break (1,000 computers) hands in at one moment, and a
    // waiting upload holds only its connection's few kilobytes.
    int queuedUploads = 4096;
    // Connections open at once, in all (kept below the process's file limit) and from one
    // address (0: no cap of its own): room for a class behind one router.
    int connections = 10000;
    int connectionsPerAddress = 256;
    // A connection that sends or reads nothing for this long is closed.
    int idleSeconds = 15;
    // The whole request line and headers must arrive within this, however they trickle in.
    int headerSeconds = 10;
    // Request line and headers of one request must fit here; longer ones get 414 or 431.
    int requestBytes = 16 * 1024;
};

// A socket listening on address:port (port 0 picks a free one), made before any long work.
struct Listening {
    int fd = -1;
    quint16 port = 0;
    QString error; // why not, when fd < 0
};
Listening ListenOn(const QHostAddress& address, quint16 port);

class HttpFront {
public:
    // log: one line per request (time, address, method, path, status, milliseconds) and one per
    // refused or cut connection; none when null.
    explicit HttpFront(Site& site, const FrontLimits& limits = FrontLimits(), std::FILE* log = nullptr);
    ~HttpFront();
    HttpFront(const HttpFront&) = delete;
    HttpFront& operator=(const HttpFront&) = delete;

    // The port listened on (port 0 picks a free one); 0 when it cannot listen.
    quint16 listen(const QHostAddress& address, quint16 port);
    // Serves on a socket of ListenOn, which the front then owns; false when it cannot.
    bool serve(const Listening& socket);
    // Takes no new request, answers those in flight (waiting up to graceMs for their answers
    // to go out), then closes. False when a request was still held after graceMs: the front
    // is then left as it is, and its owner leaves it (and what its workers use) alive until
    // the process ends.
    bool stop(int graceMs = 10000);

    enum Lane { Static, Uploads, Rankings, LaneCount };
    struct Exchange;
    struct Connection;

private:
    friend struct FrontCalls;
    void logLine(const char* format, ...);
    void sweep();
    // Some open connection has a request sent and not yet answered.
    bool requestsPending();

    Site& site_;
    FrontLimits limits_;
    std::FILE* log_;
    QMutex logMutex_;
    QThreadPool lanes_[LaneCount];
    std::atomic<int> waiting_[LaneCount] = {};
    MHD_Daemon* daemon_ = nullptr;
    QMutex handing_;
    bool stopping_ = false; // under handing_
    // Requests handed to a worker and not yet ended, under handing_.
    int inFlight_ = 0;
    QWaitCondition allEnded_;
    // Open connections, for the header deadline.
    std::mutex connectionsMutex_;
    std::unordered_set<Connection*> connections_;
    std::thread sweeper_;
    std::condition_variable sweepWake_;
    bool sweeping_ = false; // under connectionsMutex_
};

} // namespace site
