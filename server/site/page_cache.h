#pragma once
// Pages kept ready: each kept with the generation of what it shows, and served again while
// that generation stands. An upload moves on the generations of the pages it changes, so a
// page is made anew only after a change, however many ask for it.
#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QWaitCondition>
#include <array>
#include <atomic>
#include <chrono>

namespace site {

class PageCache {
public:
    // The generation of the pages filed under `group` (a filter of the ranking).
    // Never 0: a page is kept with the generation it was made at.
    quint64 generation(const QString& group) const { return 1 + all_.load() + buckets_[bucket(group)].load(); }
    // An upload changed the pages of `group`; every page when `everything`.
    void changed(const QString& group) { ++buckets_[bucket(group)]; }
    void changedAll() { ++all_; }

    // The page kept under key if it is of this generation, or made less than kFreshMs ago;
    // null when the caller is to make it and keep() it. While another thread makes the same
    // generation, the caller waits for it: many readers after an upload make a page once, and
    // a stream of uploads renews it a few times a second, not at every upload.
    QByteArray find(const QString& key, quint64 generation);
    void keep(const QString& key, quint64 generation, const QByteArray& page);

    // Pages (asked for or kept) and bytes beyond these are dropped all at once and the memory
    // given back: a flood of odd addresses costs no memory.
    static constexpr qsizetype kMaxPages = 4096;
    static constexpr qsizetype kMaxBytes = 64LL << 20;
    qsizetype pages() const;
    qsizetype bytes() const;

private:
    // Well below the second the program waits after an upload before it opens the ranking.
    static constexpr int kFreshMs = 250;
    static constexpr size_t kBuckets = 4096;
    static size_t bucket(const QString& group) { return qHash(group) % kBuckets; }
    struct Kept {
        quint64 generation;
        QByteArray page;
        quint64 renewing = 0; // the generation being made, 0 when none
        std::chrono::steady_clock::time_point made;
    };
    std::atomic<quint64> all_{0};
    std::array<std::atomic<quint64>, kBuckets> buckets_{};
    void dropAll(); // under mutex_
    mutable QMutex mutex_;
    QWaitCondition made_;
    QHash<QString, Kept> pages_;
    qsizetype bytes_ = 0; // of the pages and their keys
};

} // namespace site
