#pragma once
// One GET request, waited for inside the caller (a modal window): events and timers keep
// running meanwhile.
#include <QString>

struct HttpAnswer {
    bool ok = false;   // a page arrived with a success status
    int status = 0;    // HTTP status, 0 when none arrived
    QString error;     // why it failed
    QByteArray body;   // the page that came, success or not (its first 64 KB)
};

HttpAnswer HttpGetAndWait(const QString& url, int timeoutMs);
