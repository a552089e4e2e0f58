#include "site/page_cache.h"

#include <QDeadlineTimer>

namespace site {

QByteArray PageCache::find(const QString& key, quint64 generation)
{
    QMutexLocker lock(&mutex_);
    // A maker that never keeps its page holds nobody for long.
    QDeadlineTimer patience(2000);
    for (;;) {
        auto it = pages_.find(key);
        if (it == pages_.end()) it = pages_.insert(key, Kept{0, QByteArray()});
        if (it->generation == generation) return it->page;
        if (it->generation != 0 && std::chrono::steady_clock::now() - it->made < std::chrono::milliseconds(kFreshMs)) return it->page;
        if (it->renewing != generation || patience.hasExpired()) {
            it->renewing = generation;
            return QByteArray();
        }
        made_.wait(&mutex_, patience);
    }
}

void PageCache::keep(const QString& key, quint64 generation, const QByteArray& page)
{
    QMutexLocker lock(&mutex_);
    if (pages_.size() >= kMaxPages && !pages_.contains(key)) pages_.clear();
    Kept& kept = pages_[key];
    // A page made at an older generation never replaces a newer one.
    if (generation >= kept.generation) {
        kept.generation = generation;
        kept.page = page;
        kept.made = std::chrono::steady_clock::now();
    }
    if (kept.renewing <= generation) kept.renewing = 0;
    made_.wakeAll();
}

} // namespace site
