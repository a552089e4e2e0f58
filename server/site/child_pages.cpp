/*
 * Keeps one rendered child page per name and location. page() finds or creates an entry under
 * mutex_ and builds it with make() the first time. Afterwards renew() rewrites only the best rows
 * of the kinds that stored() marked, plus the newest-results block. kept.best holds each best
 * row's kind and byte length in page order, and bestAt and resultsAt say where the two blocks
 * start, so a changed row is replaced in place. mutex_ guards the map, bytes_ and each entry's
 * changed set. Each entry's making mutex lets only one caller build its page at a time.
 */
#include "site/child_pages.h"

#include "site/free_memory.h"
#include "site/site_pages.h"

#include <algorithm>

namespace site {

namespace {
QByteArray newestRows(const ScoreStore& store, const QString& name, const QString& location)
{
    QByteArray rows;
    store.resultRowsOf(name, location, 200, [&rows](const ChildRow& row) { pages::AppendChildRow(rows, row); });
    return rows;
}
} // namespace

QByteArray ChildPages::page(const QString& name, const QString& location)
{
    const QString key = keyOf(name, location);
    std::shared_ptr<Kept> kept;
    {
        QMutexLocker lock(&mutex_);
        kept = pages_.value(key);
        if (!kept) {
            // When the cache is full by count or by bytes, the whole map is dropped, not one
            // entry. Swapping with an empty hash frees its storage before ReturnFreedMemory.
            // Entries still held by callers stay usable through shared_ptr.
            if (pages_.size() >= kMaxPages || bytes_ >= kMaxBytes) {
                QHash<QString, std::shared_ptr<Kept>>().swap(pages_);
                bytes_ = 0;
                ReturnFreedMemory();
            }
            kept = std::make_shared<Kept>();
            pages_.insert(key, kept);
        }
    }
    // The map lock is released before this, so other pages are served while this one is built; two
    // callers for this page build it once.
    QMutexLocker making(&kept->making);
    // Taken before the file is read: an upload stored after this is read now or next time.
    QSet<QString> changed;
    {
        QMutexLocker lock(&mutex_);
        changed.swap(kept->changed);
    }
    // Nothing was stored since the last build, so the kept bytes are returned as they are.
    if (kept->made && changed.isEmpty()) return kept->page;
    // A page with no rows yet has nowhere to put one.
    if (kept->made && kept->resultsLength > 0) renew(*kept, name, location, changed);
    else make(*kept, name, location);
    QMutexLocker lock(&mutex_);
    // The page counted for the limit is its bytes plus twice the best list's size. Example: a
    // 10000-byte page with 5 rows counts 10000 + 10 * sizeof(BestRow).
    const qsizetype bytes = kept->page.size() + static_cast<qsizetype>(kept->best.size() * sizeof(BestRow)) * 2;
    // Only an entry still in the map adds to bytes_. Adding the difference from its last count
    // keeps bytes_ a running sum, and an entry dropped by a reset adds nothing.
    if (pages_.value(key) == kept) bytes_ += bytes - kept->bytes;
    kept->bytes = bytes;
    return kept->page;
}

void ChildPages::make(Kept& kept, const QString& name, const QString& location) const
{
    QByteArray best;
    // renew's binary search needs kept.best sorted by the kinds' UTF-8 bytes, so this relies on
    // bestRowsOf giving rows in that order.
    kept.best.clear();
    store_.bestRowsOf(name, location, [&](const ChildRow& row) {
        const qsizetype before = best.size();
        pages::AppendChildRow(best, row);
        kept.best.push_back({row.kind.toByteArray(), best.size() - before});
    });
    const QByteArray results = newestRows(store_, name, location);
    // Child reports where the best and results blocks start, and renew patches at those offsets.
    kept.page = pages::Child(name, location, best, results, &kept.bestAt, &kept.resultsAt);
    kept.resultsLength = results.size();
    kept.made = true;
}

void ChildPages::renew(Kept& kept, const QString& name, const QString& location, const QSet<QString>& changed) const
{
    for (const QString& kind : changed) {
        const QByteArray key = kind.toUtf8();
        auto at = std::lower_bound(kept.best.begin(), kept.best.end(), key, [](const BestRow& r, const QByteArray& k) { return r.kind < k; });
        // The row's offset is bestAt plus the lengths of the rows before it. With bestAt 500 and
        // earlier rows of 120 and 90, the row starts at 710.
        qsizetype offset = kept.bestAt;
        for (auto r = kept.best.begin(); r != at; ++r) offset += r->length;
        const bool had = at != kept.best.end() && at->kind == key;
        QByteArray row;
        store_.bestRowOf(name, location, kind, [&row](const ChildRow& r) { pages::AppendChildRow(row, r); });
        const qsizetype old = had ? at->length : 0;
        // An empty row removes the old one. The results block shifts by the difference: a 90-byte
        // row replaced by 110 bytes moves resultsAt by 20.
        kept.page.replace(offset, old, row);
        kept.resultsAt += row.size() - old;
        if (row.isEmpty()) {
            if (had) kept.best.erase(at);
        } else if (had) {
            at->length = row.size();
        } else {
            kept.best.insert(at, {key, row.size()});
        }
    }
    const QByteArray results = newestRows(store_, name, location);
    // The newest results are read again and replaced whole at each renew.
    kept.page.replace(kept.resultsAt, kept.resultsLength, results);
    kept.resultsLength = results.size();
}

void ChildPages::stored(const QString& name, const QString& location, const QString& kind)
{
    QMutexLocker lock(&mutex_);
    // An upload marks both the page for its location and the page for the name with an empty
    // location. Only cached pages are marked; others are built fresh when asked.
    for (const QString& key : {keyOf(name, QString()), keyOf(name, location)})
        if (const auto kept = pages_.value(key)) kept->changed.insert(kind);
}

} // namespace site
