#pragma once
// Uploads stored in the last minute, so that the same upload sent again (a retry after a
// lost answer) is stored once. An upload in flight holds back its copies until it is done.
#include <QHash>
#include <QMutex>
#include <QString>
#include <QWaitCondition>
#include <chrono>

namespace site {

class RecentUploads {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds kWindow{60};
    // Beyond this many (a minute's uploads of a very busy site), the oldest are forgotten.
    static constexpr qsizetype kMaxKept = 1 << 16;

    // True when the same upload was stored within the window: the caller answers it as
    // stored and stores nothing. Otherwise the caller stores it and calls done().
    bool begin(const QString& key, Clock::time_point now);
    void done(const QString& key, bool stored, Clock::time_point now);

private:
    struct Entry {
        Clock::time_point at;
        bool inFlight = true;
    };
    void forgetOld(Clock::time_point now); // under mutex_
    QMutex mutex_;
    QWaitCondition finished_;
    QHash<QString, Entry> entries_;
};

} // namespace site
