#include "site/http_front.h"
#include "site/site_clock.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <microhttpd.h>
#include <netinet/in.h>
#include <sys/resource.h>

namespace site {

// One request, from its request line to its end.
struct HttpFront::Exchange {
    QByteArray uri;    // as sent, before any decoding
    QString sender;
    QDateTime received = site::Now();
    UploadLimit::Clock::time_point arrived = UploadLimit::Clock::now();
    QElapsedTimer clock;
    QByteArray method; // set once the headers are in
    bool dispatched = false;
    Response response;
    int status = 0;    // 0 until we answered (the library may end it first)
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

MHD_Result queue(MHD_Connection* connection, HttpFront::Exchange& ex, const Response& r)
{
    MHD_Response* response = MHD_create_response_from_buffer(static_cast<size_t>(r.body.size()), const_cast<char*>(r.body.constData()),
                                                              MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, r.contentType.constData());
    if (r.status == MHD_HTTP_METHOD_NOT_ALLOWED) MHD_add_response_header(response, MHD_HTTP_HEADER_ALLOW, "GET, HEAD");
    const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(r.status), response);
    MHD_destroy_response(response);
    if (queued == MHD_YES) ex.status = r.status;
    return queued;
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
        request.received = ex->received;
        request.arrived = ex->arrived;
        // Checked and handed on at once, so that stop() waits for every connection it let through.
        QMutexLocker handing(&front->handing_);
        if (front->stopping_) return queue(connection, *ex, Response{MHD_HTTP_SERVICE_UNAVAILABLE, "text/plain", "stopping"});
        ex->dispatched = true;
        // The connection waits, off the library's thread, until a worker has the answer.
        MHD_suspend_connection(connection);
        front->workers_.start([front, connection, ex, request] {
            ex->response = front->site_.handle(request);
            MHD_resume_connection(connection);
        });
        return MHD_YES;
    }

    static void end(void* cls, MHD_Connection* connection, void** context, MHD_RequestTerminationCode why)
    {
        (void)connection, (void)why;
        auto* front = static_cast<HttpFront*>(cls);
        auto* ex = static_cast<HttpFront::Exchange*>(*context);
        if (!ex) return;
        *context = nullptr;
        if (front->log_) {
            const QByteArray status = ex->status ? QByteArray::number(ex->status) : QByteArray("-");
            std::fprintf(front->log_, "%s %s %s %s %s %lld\n", qPrintable(ex->received.toString(Qt::ISODate)), qPrintable(ex->sender),
                         ex->method.isEmpty() ? "-" : loggedPath(ex->method).constData(), loggedPath(ex->uri).constData(),
                         status.constData(), static_cast<long long>(ex->clock.elapsed()));
            std::fflush(front->log_);
        }
        delete ex;
    }
};

HttpFront::HttpFront(Site& site, const FrontLimits& limits, std::FILE* log) : site_(site), limits_(limits), log_(log)
{
    workers_.setMaxThreadCount(std::max(1, limits.workers));
    // Each worker keeps its own database connection: workers that come and go would leave theirs behind.
    workers_.setExpiryTimeout(-1);
}

HttpFront::~HttpFront() { stop(); }

void HttpFront::stop()
{
    if (!daemon_) return;
    MHD_quiesce_daemon(daemon_);
    {
        QMutexLocker handing(&handing_);
        stopping_ = true;
    }
    // No connection may stay suspended when the library stops.
    workers_.waitForDone();
    MHD_stop_daemon(daemon_);
    daemon_ = nullptr;
}

quint16 HttpFront::listen(const QHostAddress& address, quint16 port)
{
    if (daemon_) return 0;
    sockaddr_in v4{};
    sockaddr_in6 v6{};
    const sockaddr* where = nullptr;
    unsigned flags = MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME;
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        v4.sin_family = AF_INET;
        v4.sin_port = htons(port);
        v4.sin_addr.s_addr = htonl(address.toIPv4Address());
        where = reinterpret_cast<const sockaddr*>(&v4);
    } else if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        v6.sin6_family = AF_INET6;
        v6.sin6_port = htons(port);
        const Q_IPV6ADDR a = address.toIPv6Address();
        std::memcpy(v6.sin6_addr.s6_addr, a.c, 16);
        where = reinterpret_cast<const sockaddr*>(&v6);
        flags |= MHD_USE_IPv6;
    } else {
        return 0;
    }
    // Every connection holds a file: stay below the process's limit, raised as far as allowed.
    unsigned connections = static_cast<unsigned>(std::max(1, limits_.connections));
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
    daemon_ = MHD_start_daemon(flags, port, nullptr, nullptr, &FrontCalls::answer, this,                      //
                               MHD_OPTION_SOCK_ADDR, where,                                                    //
                               MHD_OPTION_URI_LOG_CALLBACK, &FrontCalls::begin, this,                          //
                               MHD_OPTION_NOTIFY_COMPLETED, &FrontCalls::end, this,                            //
                               MHD_OPTION_CONNECTION_LIMIT, connections,                                       //
                               MHD_OPTION_PER_IP_CONNECTION_LIMIT, static_cast<unsigned>(std::max(0, limits_.connectionsPerAddress)),
                               MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(std::max(1, limits_.idleSeconds)),
                               MHD_OPTION_CONNECTION_MEMORY_LIMIT, static_cast<size_t>(std::max(4096, limits_.requestBytes)),
                               MHD_OPTION_STRICT_FOR_CLIENT, 1,                                                //
                               MHD_OPTION_END);
    if (!daemon_) return 0;
    const MHD_DaemonInfo* info = MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT);
    const quint16 bound = info ? info->port : 0;
    if (bound == 0) stop();
    return bound;
}

} // namespace site
