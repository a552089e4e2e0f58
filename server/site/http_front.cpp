#include "site/http_front.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>

namespace site {

HttpFront::HttpFront(Site& site, QObject* parent) : QAbstractHttpServer(parent), site_(site) {}

bool HttpFront::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    QHttpServerResponder responder = makeResponder(request, socket);
    if (request.method() != QHttpServerRequest::Method::Get && request.method() != QHttpServerRequest::Method::Head) {
        responder.write(QByteArray("only GET"), QByteArray("text/plain"), QHttpServerResponder::StatusCode::MethodNotAllowed);
        return true;
    }
    Request r;
    const QUrl url = request.url();
    r.path = url.path(QUrl::FullyEncoded).toLatin1();
    r.rawQuery = url.query(QUrl::FullyEncoded).toLatin1();
    r.sender = request.remoteAddress().toString();
    const Response answer = site_.handle(r);
    responder.write(answer.body, answer.contentType, static_cast<QHttpServerResponder::StatusCode>(answer.status));
    return true;
}

void HttpFront::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

} // namespace site
