#include "site/http_front.h"
#include "site/site_clock.h"
#include "site/site_pages.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <microhttpd.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace site {

using SteadyClock = std::chrono::steady_clock;


// One request, from its request line to its end.
struct HttpFront::Exchange {
    QByteArray uri;    // as sent, before any decoding
    QString sender;
    QDateTime received = site::Now();
    UploadLimit::Clock::time_point arrived = UploadLimit::Clock::now();
    QElapsedTimer clock;
    QByteArray method; // set once the headers are in
    bool dispatched = false;
    bool dropped = false; // the client had gone before a worker took it
    Response response;
    int status = 0;    // 0 until we answered (the library may end it first)
};

// One TCP connection, for the header deadline; guarded by the front's connectionsMutex_.
struct HttpFront::Connection {
    int fd = -1;
    QString sender;
    SteadyClock::time_point since = SteadyClock::now(); // headers awaited since
    bool busy = false; // a request's headers are in and it is not yet answered
    bool served = false; // a request of it has ended
    bool cut = false;
};

namespace {
// The path for the log: printable ASCII only, so that a request cannot forge log lines.
QByteArray loggedPath(const QByteArray& uri)
{
    const qsizetype q = uri.indexOf('?');
    const QByteArray path = (q < 0 ? uri : uri.left(q)).left(200);
    return path.toPercentEncoding("/!$&'()*+,;=:@-._~%");
}

// A method is a token: letters, digits and a few marks.
bool isToken(const QByteArray& s)
{
    if (s.isEmpty()) return false;
    for (const char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || std::strchr("!#$%&'*+-.^_`|~", c))) return false;
    return true;
}

HttpFront::Lane laneOf(const QByteArray& path)
{
    if (path == kUploadPath) return HttpFront::Uploads;
    if (path == kRankingPath || path == kChildPath) return HttpFront::Rankings;
    return HttpFront::Static;
}

Response busy(HttpFront::Lane lane)
{
    const QString why = lane == HttpFront::Uploads ? QStringLiteral("成绩没有保存：服务器忙，请过一会儿再试。")
                                                   : QStringLiteral("服务器忙，请过一会儿再试。");
    return Response{503, "text/html; charset=utf-8", pages::Error(why).toUtf8()};
}

Response stopping(HttpFront::Lane lane)
{
    const QString why = lane == HttpFront::Uploads ? QStringLiteral("成绩没有保存：服务器正在关闭，请过一会儿再试。")
                                                   : QStringLiteral("服务器正在关闭，请过一会儿再试。");
    return Response{503, "text/html; charset=utf-8", pages::Error(why).toUtf8()};
}

// The client closed its end and sent nothing more: nobody will read the answer.
bool peerGone(int fd)
{
    pollfd p{fd, POLLIN | POLLRDHUP, 0};
    if (fd < 0 || ::poll(&p, 1, 0) <= 0) return false;
    if (p.revents & (POLLERR | POLLHUP)) return true;
    char c;
    return (p.revents & POLLRDHUP) && ::recv(fd, &c, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

QByteArray now() { return QDateTime::currentDateTime().toString(Qt::ISODate).toLatin1(); }

MHD_Result queue(MHD_Connection* connection, HttpFront::Exchange& ex, const Response& r)
{
    MHD_Response* response = MHD_create_response_from_buffer(static_cast<size_t>(r.body.size()), const_cast<char*>(r.body.constData()),
                                                              MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, r.contentType.constData());
    if (r.status == MHD_HTTP_METHOD_NOT_ALLOWED)
        MHD_add_response_header(response, MHD_HTTP_HEADER_ALLOW, r.allow.isEmpty() ? "GET, HEAD" : r.allow.constData());
    if (r.status == MHD_HTTP_SERVICE_UNAVAILABLE) {
        MHD_add_response_header(response, MHD_HTTP_HEADER_RETRY_AFTER, "5");
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    }
    const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(r.status), response);
    MHD_destroy_response(response);
    if (queued == MHD_YES) ex.status = r.status;
    return queued;
}

HttpFront::Connection* connectionOf(MHD_Connection* connection)
{
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    return info ? static_cast<HttpFront::Connection*>(info->socket_context) : nullptr;
}
} // namespace

// The library's callbacks, with access to the front.
struct FrontCalls {
    static void* begin(void* cls, const char* uri, MHD_Connection* connection)
    {
        (void)cls;
        auto* ex = new HttpFront::Exchange;
        ex->clock.start();
        ex->uri = QByteArray(uri);
        if (const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS))
            ex->sender = QHostAddress(info->client_addr).toString();
        return ex;
    }

    static MHD_Result answer(void* cls, MHD_Connection* connection, const char* url, const char* method, const char* version,
                             const char* uploadData, size_t* uploadDataSize, void** context)
    {
        (void)url, (void)version, (void)uploadData;
        auto* front = static_cast<HttpFront*>(cls);
        auto* ex = static_cast<HttpFront::Exchange*>(*context);
        if (!ex) return MHD_NO;
        if (ex->dispatched) return queue(connection, *ex, ex->response);
        if (ex->method.isEmpty()) {
            // The headers are in: the deadline is met.
            size_t open = 0;
            if (HttpFront::Connection* c = connectionOf(connection)) {
                std::lock_guard lock(front->connectionsMutex_);
                c->busy = true;
                open = front->connections_.size();
            }
            // Past the cap, a new request is told at once that the server is busy.
            if (open > static_cast<size_t>(front->limits_.connections)) {
                ex->method = "-";
                return queue(connection, *ex, busy(laneOf(ex->uri.left(ex->uri.indexOf('?')))));
            }
            ex->method = QByteArray(method).left(16);
            if (!isToken(ex->method)) return queue(connection, *ex, Response{MHD_HTTP_BAD_REQUEST, "text/plain", "bad request"});
            if (ex->method != MHD_HTTP_METHOD_GET && ex->method != MHD_HTTP_METHOD_HEAD)
                return queue(connection, *ex, Response{MHD_HTTP_METHOD_NOT_ALLOWED, "text/plain", "only GET"});
            // Our pages take no body: one is refused before it is read (the library then closes).
            const char* length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
            if (MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_TRANSFER_ENCODING) || (length && std::strcmp(length, "0") != 0))
                return queue(connection, *ex, Response{MHD_HTTP_CONTENT_TOO_LARGE, "text/plain", "no body"});
            // Otherwise the first call only has the headers: answering now would cost the kept-alive connection.
            return MHD_YES;
        }
        if (*uploadDataSize != 0) return MHD_NO;
        Request request;
        const qsizetype q = ex->uri.indexOf('?');
        request.path = q < 0 ? ex->uri : ex->uri.left(q);
        request.rawQuery = q < 0 ? QByteArray() : ex->uri.mid(q + 1);
        request.sender = ex->sender;
        request.head = ex->method == MHD_HTTP_METHOD_HEAD;
        request.received = ex->received;
        request.arrived = ex->arrived;
        const HttpFront::Lane lane = laneOf(request.path);
        // Checked and handed on at once, so that stop() waits for every connection it let through.
        QMutexLocker handing(&front->handing_);
        if (front->stopping_) return queue(connection, *ex, stopping(lane));
        // A full lane refuses at once rather than keep the client waiting behind the queue.
        if (front->waiting_[lane].load() >= (lane == HttpFront::Uploads ? front->limits_.queuedUploads : front->limits_.queued))
            return queue(connection, *ex, busy(lane));
        const MHD_ConnectionInfo* fdInfo = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
        const int fd = fdInfo ? fdInfo->connect_fd : -1;
        // A client that sent its request and left at once is let go here, before any handing on.
        if (peerGone(fd)) {
            ex->dropped = true;
            return MHD_NO;
        }
        ex->dispatched = true;
        ++front->inFlight_;
        ++front->waiting_[lane];
        // The connection waits, off the library's thread, until a worker has the answer.
        MHD_suspend_connection(connection);
        front->lanes_[lane].start([front, connection, ex, request, lane, fd] {
            --front->waiting_[lane];
            // Work for a client that has gone is not done.
            if (peerGone(fd)) {
                ex->dropped = true;
                ex->response = Response{MHD_HTTP_SERVICE_UNAVAILABLE, "text/plain", "gone"};
            } else {
                ex->response = front->site_.handle(request);
            }
            MHD_resume_connection(connection);
        });
        return MHD_YES;
    }

    static void end(void* cls, MHD_Connection* connection, void** context, MHD_RequestTerminationCode why)
    {
        (void)why;
        auto* front = static_cast<HttpFront*>(cls);
        auto* ex = static_cast<HttpFront::Exchange*>(*context);
        if (!ex) return;
        *context = nullptr;
        if (HttpFront::Connection* c = connectionOf(connection)) {
            std::lock_guard lock(front->connectionsMutex_);
            c->busy = false;
            c->served = true;
            c->since = SteadyClock::now();
        }
        if (front->log_) {
            const QByteArray status = ex->dropped ? QByteArray("gone") : ex->status ? QByteArray::number(ex->status) : QByteArray("-");
            front->logLine("%s %s %s %s %s %lld\n", qPrintable(ex->received.toString(Qt::ISODate)), qPrintable(ex->sender),
                           ex->method.isEmpty() ? "-" : loggedPath(ex->method).constData(), loggedPath(ex->uri).constData(), status.constData(),
                           static_cast<long long>(ex->clock.elapsed()));
        }
        if (ex->dispatched) {
            QMutexLocker handing(&front->handing_);
            if (--front->inFlight_ == 0) front->allEnded_.wakeAll();
        }
        delete ex;
    }

    static void connectionChanged(void* cls, MHD_Connection* connection, void** socketContext, MHD_ConnectionNotificationCode toe)
    {
        auto* front = static_cast<HttpFront*>(cls);
        if (toe == MHD_CONNECTION_NOTIFY_STARTED) {
            auto* c = new HttpFront::Connection;
            if (const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)) c->fd = info->connect_fd;
            if (const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS))
                c->sender = QHostAddress(info->client_addr).toString();
            std::lock_guard lock(front->connectionsMutex_);
            front->connections_.insert(c);
            *socketContext = c;
            return;
        }
        auto* c = static_cast<HttpFront::Connection*>(*socketContext);
        if (!c) return;
        // Before the library closes the socket, so that the sweeper never touches a reused one.
        {
            std::lock_guard lock(front->connectionsMutex_);
            front->connections_.erase(c);
        }
        *socketContext = nullptr;
        delete c;
    }

    // The library's own messages (connections refused at a limit among them) go to the log.
    static void libraryLog(void* cls, const char* format, va_list args)
    {
        auto* front = static_cast<HttpFront*>(cls);
        if (!front->log_) return;
        char text[512];
        std::vsnprintf(text, sizeof text, format, args);
        QByteArray line = QByteArray(text).trimmed().replace('\n', ' ');
        front->logLine("%s - refused: %s\n", now().constData(), line.constData());
    }
};

void HttpFront::logLine(const char* format, ...)
{
    if (!log_) return;
    QMutexLocker lock(&logMutex_);
    va_list args;
    va_start(args, format);
    std::vfprintf(log_, format, args);
    va_end(args);
    std::fflush(log_);
}

HttpFront::HttpFront(Site& site, const FrontLimits& limits, std::FILE* log) : site_(site), limits_(limits), log_(log)
{
    const int counts[LaneCount] = {limits.staticWorkers, limits.workers,
                                   limits.rankingWorkers > 0 ? limits.rankingWorkers : QThread::idealThreadCount()};
    for (int lane = 0; lane < LaneCount; ++lane) {
        lanes_[lane].setMaxThreadCount(std::max(1, counts[lane]));
        // Each worker keeps its own database connection: workers that come and go would leave theirs behind.
        lanes_[lane].setExpiryTimeout(-1);
    }
}

HttpFront::~HttpFront() { stop(); }

void HttpFront::sweep()
{
    std::unique_lock lock(connectionsMutex_);
    while (sweeping_) {
        sweepWake_.wait_for(lock, std::chrono::milliseconds(250));
        const auto late = SteadyClock::now() - std::chrono::seconds(std::max(1, limits_.headerSeconds));
        QStringList cut;
        for (Connection* c : connections_) {
            if (c->busy || c->cut || c->since > late) continue;
            // The library sees the end at its next read and closes the connection itself.
            ::shutdown(c->fd, SHUT_RDWR);
            c->cut = true;
            cut << c->sender;
        }
        if (cut.isEmpty() || !log_) continue;
        lock.unlock();
        for (const QString& sender : std::as_const(cut))
            logLine("%s %s - closed: no whole request within %d s\n", now().constData(), qPrintable(sender), limits_.headerSeconds);
        lock.lock();
    }
}

bool HttpFront::stop(int graceMs)
{
    if (!daemon_) return true;
    const QDeadlineTimer deadline(graceMs);
    const MHD_socket listening = MHD_quiesce_daemon(daemon_);
    {
        QMutexLocker handing(&handing_);
        stopping_ = true;
    }
    // Clients the system took in but the library had not yet accepted sent their request
    // too: they are handed over to be told "stopping" rather than cut.
    if (listening != MHD_INVALID_SOCKET) {
        for (;;) {
            sockaddr_storage from{};
            socklen_t size = sizeof from;
            const int fd = ::accept4(listening, reinterpret_cast<sockaddr*>(&from), &size, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd < 0) break;
            MHD_add_connection(daemon_, fd, reinterpret_cast<const sockaddr*>(&from), size);
        }
    }
    // Every request already sent is read and answered, and its answer sent.
    while (!deadline.hasExpired() && requestsPending()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    {
        QMutexLocker handing(&handing_);
        while (inFlight_ > 0)
            if (!allEnded_.wait(&handing_, deadline)) break;
    }
    // No connection may stay suspended when the library stops: a worker still held past the
    // grace (a request waiting on something that never comes) leaves the library running.
    for (QThreadPool& lane : lanes_)
        if (!lane.waitForDone(static_cast<int>(std::max<qint64>(0, deadline.remainingTime())))) {
            logLine("%s - stopped with requests still waiting\n", now().constData());
            return false;
        }
    MHD_stop_daemon(daemon_);
    daemon_ = nullptr;
    if (listening != MHD_INVALID_SOCKET) ::close(listening);
    {
        std::lock_guard lock(connectionsMutex_);
        sweeping_ = false;
    }
    sweepWake_.notify_all();
    if (sweeper_.joinable()) sweeper_.join();
    return true;
}

bool HttpFront::requestsPending()
{
    // A connection not a second old that has sent nothing yet is taken to be sending.
    const auto young = SteadyClock::now() - std::chrono::seconds(1);
    std::lock_guard lock(connectionsMutex_);
    for (const Connection* c : connections_) {
        if (c->cut) continue;
        int unread = 0;
        if (c->fd >= 0) ::ioctl(c->fd, FIONREAD, &unread);
        if (c->busy || unread > 0 || (!c->served && c->since > young)) return true;
    }
    return false;
}

Listening ListenOn(const QHostAddress& address, quint16 port)
{
    Listening out;
    sockaddr_storage where{};
    socklen_t size = 0;
    const bool v6 = address.protocol() == QAbstractSocket::IPv6Protocol;
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        auto* v4 = reinterpret_cast<sockaddr_in*>(&where);
        v4->sin_family = AF_INET;
        v4->sin_port = htons(port);
        v4->sin_addr.s_addr = htonl(address.toIPv4Address());
        size = sizeof(sockaddr_in);
    } else if (v6) {
        auto* a6 = reinterpret_cast<sockaddr_in6*>(&where);
        a6->sin6_family = AF_INET6;
        a6->sin6_port = htons(port);
        const Q_IPV6ADDR a = address.toIPv6Address();
        std::memcpy(a6->sin6_addr.s6_addr, a.c, 16);
        size = sizeof(sockaddr_in6);
    } else {
        out.error = QStringLiteral("not an address");
        return out;
    }
    const int fd = ::socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        out.error = QString::fromLocal8Bit(std::strerror(errno));
        return out;
    }
    const int on = 1, off = 0;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // "::" takes the IPv4 computers of the classroom too.
    if (v6) ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&where), size) != 0 || ::listen(fd, 4096) != 0) {
        out.error = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        return out;
    }
    sockaddr_storage bound{};
    socklen_t boundSize = sizeof bound;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &boundSize);
    out.port = ntohs(v6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port : reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
    out.fd = fd;
    return out;
}

quint16 HttpFront::listen(const QHostAddress& address, quint16 port)
{
    const Listening socket = ListenOn(address, port);
    return socket.fd >= 0 && serve(socket) ? socket.port : 0;
}

bool HttpFront::serve(const Listening& socket)
{
    if (daemon_ || socket.fd < 0) {
        if (socket.fd >= 0) ::close(socket.fd);
        return false;
    }
    sockaddr_storage bound{};
    socklen_t boundSize = sizeof bound;
    ::getsockname(socket.fd, reinterpret_cast<sockaddr*>(&bound), &boundSize);
    unsigned flags = MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_ERROR_LOG;
    if (bound.ss_family == AF_INET6) flags |= MHD_USE_IPv6;
    // Every connection holds a file: stay below the process's limit, raised as far as allowed.
    // Twice the cap: the connections above it are taken and answered 503; beyond them the
    // library stops taking any, and new clients wait.
    unsigned connections = static_cast<unsigned>(2 * std::max(32, limits_.connections));
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0) {
        if (files.rlim_cur < files.rlim_max) {
            files.rlim_cur = files.rlim_max;
            setrlimit(RLIMIT_NOFILE, &files);
            getrlimit(RLIMIT_NOFILE, &files);
        }
        if (files.rlim_cur != RLIM_INFINITY && files.rlim_cur < connections + 64)
            connections = files.rlim_cur > 96 ? static_cast<unsigned>(files.rlim_cur - 64) : 32;
    }
    stopping_ = false;
    daemon_ = MHD_start_daemon(flags, 0, nullptr, nullptr, &FrontCalls::answer, this,                         //
                               MHD_OPTION_EXTERNAL_LOGGER, &FrontCalls::libraryLog, this,                      //
                               MHD_OPTION_LISTEN_SOCKET, socket.fd,                                            //
                               MHD_OPTION_URI_LOG_CALLBACK, &FrontCalls::begin, this,                          //
                               MHD_OPTION_NOTIFY_COMPLETED, &FrontCalls::end, this,                            //
                               MHD_OPTION_NOTIFY_CONNECTION, &FrontCalls::connectionChanged, this,             //
                               MHD_OPTION_CONNECTION_LIMIT, connections,                                       //
                               MHD_OPTION_THREAD_POOL_SIZE, static_cast<unsigned>(std::max(1, limits_.ioThreads)),
                               MHD_OPTION_PER_IP_CONNECTION_LIMIT, static_cast<unsigned>(std::max(0, limits_.connectionsPerAddress)),
                               MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(std::max(1, limits_.idleSeconds)),
                               MHD_OPTION_CONNECTION_MEMORY_LIMIT, static_cast<size_t>(std::max(4096, limits_.requestBytes)),
                               MHD_OPTION_STRICT_FOR_CLIENT, 1,                                                //
                               MHD_OPTION_END);
    if (!daemon_) {
        ::close(socket.fd);
        return false;
    }
    sweeping_ = true;
    sweeper_ = std::thread([this] { sweep(); });
    return true;
}

} // namespace site
