#pragma once
// The site on a socket: HTTP parsing is Qt HTTP Server's; every request goes to Site.
#include "site/site.h"

#include <QAbstractHttpServer>

namespace site {

class HttpFront : public QAbstractHttpServer {
public:
    explicit HttpFront(Site& site, QObject* parent = nullptr);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    Site& site_;
};

} // namespace site
