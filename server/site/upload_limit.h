#pragma once
// How many uploads one address may store: a bucket per address that refills at a steady
// rate. Counted on a monotonic clock, so that a wall clock set back blocks nobody.
#include <QHash>
#include <QMutex>
#include <QString>
#include <chrono>

namespace site {

class UploadLimit {
public:
    using Clock = std::chrono::steady_clock;
    // perMinute uploads a minute, and as many at once; 0 lets every upload through.
    explicit UploadLimit(int perMinute) : perMinute_(perMinute) {}
    // Takes one upload from the sender's bucket; false when it is empty.
    bool take(const QString& sender, Clock::time_point now);

private:
    struct Bucket {
        double left = 0;
        Clock::time_point at;
    };
    static constexpr qsizetype kMaxSenders = 65536;
    int perMinute_;
    QMutex mutex_;
    QHash<QString, Bucket> buckets_;
};

} // namespace site
