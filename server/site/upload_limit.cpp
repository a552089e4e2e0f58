#include "site/upload_limit.h"

#include <algorithm>

namespace site {

bool UploadLimit::take(const QString& sender, Clock::time_point now)
{
    if (perMinute_ <= 0) return true;
    const double full = perMinute_;
    // Requests handled out of their order of arrival refill nothing, and take nothing back.
    auto refilled = [&](const Bucket& b) {
        const double ms = std::max<double>(0, std::chrono::duration<double, std::milli>(now - b.at).count());
        return std::min(full, b.left + ms * full / 60000.0);
    };
    QMutexLocker lock(&mutex_);
    // Full buckets say nothing: drop them now and then, so that many senders cost no memory.
    if (buckets_.size() > 4096) {
        for (auto it = buckets_.begin(); it != buckets_.end();)
            it = refilled(*it) >= full ? buckets_.erase(it) : std::next(it);
        // Senders without end (every address of a network) start afresh rather than grow it.
        if (buckets_.size() > kMaxSenders) QHash<QString, Bucket>().swap(buckets_);
    }
    auto it = buckets_.find(sender);
    const double left = it == buckets_.end() ? full : refilled(*it);
    if (left < 1) return false;
    buckets_.insert(sender, Bucket{left - 1, it == buckets_.end() ? now : std::max(now, it->at)});
    return true;
}

} // namespace site
