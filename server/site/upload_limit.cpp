#include "site/upload_limit.h"

namespace site {

bool UploadLimit::take(const QString& sender, const QDateTime& now)
{
    if (perMinute_ <= 0) return true;
    const qint64 ms = now.toMSecsSinceEpoch();
    const double full = perMinute_;
    auto refilled = [&](const Bucket& b) { return std::min(full, b.left + (ms - b.atMs) * full / 60000.0); };
    QMutexLocker lock(&mutex_);
    // Full buckets say nothing: drop them now and then, so that many senders cost no memory.
    if (buckets_.size() > 4096) {
        for (auto it = buckets_.begin(); it != buckets_.end();)
            it = refilled(*it) >= full ? buckets_.erase(it) : std::next(it);
    }
    auto it = buckets_.find(sender);
    const double left = it == buckets_.end() ? full : refilled(*it);
    if (left < 1) return false;
    buckets_.insert(sender, Bucket{left - 1, ms});
    return true;
}

} // namespace site
