#include "site/page_cache.h"

namespace site {

QByteArray PageCache::find(const QString& key, quint64 generation) const
{
    QMutexLocker lock(&mutex_);
    const auto it = pages_.constFind(key);
    return it != pages_.constEnd() && it->generation == generation ? it->page : QByteArray();
}

void PageCache::keep(const QString& key, quint64 generation, const QByteArray& page)
{
    QMutexLocker lock(&mutex_);
    if (pages_.size() >= kMaxPages && !pages_.contains(key)) pages_.clear();
    pages_.insert(key, Kept{generation, page});
}

} // namespace site
