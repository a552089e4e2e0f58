#pragma once
// How many uploads one address may store: a bucket per address that refills at a steady
// rate. A child needs seconds for every page, so only a flood ever finds it empty.
#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QString>

namespace site {

class UploadLimit {
public:
    // perMinute uploads a minute, and as many at once; 0 lets every upload through.
    explicit UploadLimit(int perMinute) : perMinute_(perMinute) {}
    // Takes one upload from the sender's bucket; false when it is empty.
    bool take(const QString& sender, const QDateTime& now);

private:
    struct Bucket {
        double left = 0;
        qint64 atMs = 0;
    };
    int perMinute_;
    QMutex mutex_;
    QHash<QString, Bucket> buckets_;
};

} // namespace site
