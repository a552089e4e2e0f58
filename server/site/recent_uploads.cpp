#include "site/recent_uploads.h"

namespace site {

bool RecentUploads::begin(const QString& key, Clock::time_point now)
{
    QMutexLocker lock(&mutex_);
    for (;;) {
        const auto it = entries_.constFind(key);
        if (it == entries_.constEnd() || (!it->inFlight && now - it->at > kWindow)) break;
        if (!it->inFlight) return true;
        finished_.wait(&mutex_);
    }
    if (entries_.size() >= kMaxKept) forgetOld(now);
    entries_.insert(key, Entry{now, true});
    return false;
}

void RecentUploads::done(const QString& key, bool stored, Clock::time_point now)
{
    QMutexLocker lock(&mutex_);
    if (stored) entries_.insert(key, Entry{now, false});
    else entries_.remove(key);
    finished_.wakeAll();
}

void RecentUploads::forgetOld(Clock::time_point now)
{
    for (auto it = entries_.begin(); it != entries_.end();)
        it = !it->inFlight && now - it->at > kWindow ? entries_.erase(it) : std::next(it);
    // A minute of more uploads than this: the stored ones are let go, the copies of those in
    // flight still wait.
    if (entries_.size() >= kMaxKept)
        for (auto it = entries_.begin(); it != entries_.end();) it = it->inFlight ? std::next(it) : entries_.erase(it);
}

} // namespace site
