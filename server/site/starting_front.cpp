/*
 * Answers every request with a 503 error page while StartingFront holds the listening socket.
 * serve() starts a libmicrohttpd daemon on an already bound socket, and answer() runs on the
 * library's own thread for each request. take() stops the daemon and returns the socket to the
 * caller; the destructor calls take() and closes whatever it returns.
 */
#include "site/starting_front.h"
#include "site/site.h"
#include "site/site_pages.h"

#include <QByteArray>
#include <cstring>
#include <microhttpd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace site {

namespace {
// The message names the lost result only when the path is kUploadPath.
MHD_Result answer(void*, MHD_Connection* connection, const char* url, const char*, const char*, const char*, size_t* uploadSize, void** context)
{
    // The first call has the headers only; a body is not read.
    if (!*context) {
        *context = connection;
        // Returning MHD_YES with a context set makes the library call again once the headers are
        // complete, and the answer is queued on that call.
        return MHD_YES;
    }
    // Body bytes are never consumed: MHD_NO makes the library drop the connection without an
    // answer.
    if (*uploadSize != 0) return MHD_NO;
    const bool upload = url && std::strcmp(url, kUploadPath) == 0;
    const QString why = upload ? QStringLiteral("成绩没有保存：服务器正在整理成绩文件，请过几分钟再试。")
                               : QStringLiteral("服务器正在整理成绩文件，请过几分钟再试。");
    const QByteArray body = pages::Error(why).toUtf8();
    // MUST_COPY lets the library keep its own copy, since body is freed when this function
    // returns.
    MHD_Response* response = MHD_create_response_from_buffer(static_cast<size_t>(body.size()), const_cast<char*>(body.constData()), MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "text/html; charset=utf-8");
    MHD_add_response_header(response, MHD_HTTP_HEADER_RETRY_AFTER, "60");
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result queued = MHD_queue_response(connection, MHD_HTTP_SERVICE_UNAVAILABLE, response);
    MHD_destroy_response(response);
    return queued;
}
} // namespace

StartingFront::~StartingFront()
{
    if (const int fd = take(); fd >= 0) ::close(fd);
}

bool StartingFront::serve(int fd)
{
    // Fails when already serving, so a running daemon is never replaced.
    if (daemon_ || fd < 0) return false;
    sockaddr_storage bound{};
    socklen_t size = sizeof bound;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &size);
    unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_ITC;
    // The library must be told the socket is IPv6; the family is read from the bound address.
    if (bound.ss_family == AF_INET6) flags |= MHD_USE_IPv6;
    // MHD_USE_ITC lets take() quiesce the daemon while its internal thread is polling.
    daemon_ = MHD_start_daemon(flags, 0, nullptr, nullptr, &answer, nullptr,        //
                               MHD_OPTION_LISTEN_SOCKET, fd,                          //
                               MHD_OPTION_CONNECTION_TIMEOUT, 10U,                    //
                               MHD_OPTION_CONNECTION_LIMIT, 512U,                     //
                               MHD_OPTION_CONNECTION_MEMORY_LIMIT, static_cast<size_t>(16 * 1024), //
                               MHD_OPTION_END);
    // fd_ is kept only on success; otherwise the caller still owns fd.
    fd_ = daemon_ ? fd : -1;
    return daemon_ != nullptr;
}

int StartingFront::take()
{
    if (!daemon_) return -1;
    // Quiesced first, so that stopping the library does not close the socket.
    MHD_quiesce_daemon(daemon_);
    MHD_stop_daemon(daemon_);
    daemon_ = nullptr;
    // fd_ is cleared so a second take(), or the destructor, never hands back or closes the same
    // socket twice.
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

} // namespace site
