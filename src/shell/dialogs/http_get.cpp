#include "shell/dialogs/http_get.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

HttpAnswer HttpGetAndWait(const QString& url, int timeoutMs)
{
    HttpAnswer answer;
    const QUrl address = QUrl::fromEncoded(url.toUtf8());
    if (!address.isValid() || address.host().isEmpty()) {
        answer.error = QStringLiteral("bad address");
        return answer;
    }
    QNetworkAccessManager manager;
    QNetworkRequest request(address);
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.start(timeoutMs);
    if (!reply->isFinished()) loop.exec();
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.ok = reply->error() == QNetworkReply::NoError && answer.status >= 200 && answer.status < 400;
    if (!answer.ok) answer.error = reply->errorString();
    answer.body = reply->read(64 * 1024);
    reply->deleteLater();
    return answer;
}
