/*
 * Serves pages kept per key with the generation they were made at, under one mutex. find() returns
 * a kept page or names its caller the maker by setting renewing; that caller then calls keep(),
 * which stores the page and wakes the waiters. Past either limit, everything is dropped at once.
 */
#include "site/page_cache.h"

#include "site/free_memory.h"

#include <QDeadlineTimer>

namespace site {

QByteArray PageCache::find(const QString& key, quint64 generation)
{
    QMutexLocker lock(&mutex_);
    // A maker that never keeps its page holds nobody for long.
    QDeadlineTimer patience(2000);
    for (;;) {
        // Looked up again on each pass, because a dropAll() during the wait invalidates the old
        // entry.
        auto it = pages_.find(key);
        if (it == pages_.end()) {
            if (pages_.size() >= kMaxPages) dropAll();
            it = pages_.insert(key, Kept{0, QByteArray()});
            // Keys count as two bytes a character, their UTF-16 size.
            bytes_ += key.size() * 2;
        }
        if (it->generation == generation) return it->page;
        // A page made within kFreshMs is served even at an older generation, so a burst of uploads
        // renews it at most about four times a second.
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
    auto it = pages_.find(key);
    const qsizetype held = it == pages_.end() ? 0 : it->page.size();
    if (it == pages_.end() && pages_.size() >= kMaxPages) dropAll();
    if (bytes_ - held + page.size() + key.size() * 2 > kMaxBytes) dropAll();
    // Found again, because dropAll() above may have emptied the hash.
    it = pages_.find(key);
    if (it == pages_.end()) {
        it = pages_.insert(key, Kept{0, QByteArray()});
        bytes_ += key.size() * 2;
    }
    Kept& kept = *it;
    // A page made at an older generation never replaces a newer one.
    if (generation >= kept.generation) {
        bytes_ += page.size() - kept.page.size();
        kept.generation = generation;
        kept.page = page;
        kept.made = std::chrono::steady_clock::now();
    }
    if (kept.renewing <= generation) kept.renewing = 0;
    made_.wakeAll();
}

void PageCache::dropAll()
{
    QHash<QString, Kept>().swap(pages_);
    bytes_ = 0;
    ReturnFreedMemory();
    // Whoever waits for a dropped page makes it itself.
    made_.wakeAll();
}

qsizetype PageCache::pages() const
{
    QMutexLocker lock(&mutex_);
    return pages_.size();
}

qsizetype PageCache::bytes() const
{
    QMutexLocker lock(&mutex_);
    return bytes_;
}

} // namespace site
