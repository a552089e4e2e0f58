#pragma once
// The moments the whole machine stood still while a benchmark ran. A thread of its own, at the
// highest priority the system allows it, sleeps 1 ms at a time and notes every wake-up that
// came more than a few ms late: nothing of the program can hold it back, so only the machine
// (its other tenants, its hypervisor) can. On a quiet machine it notes nothing.
#include "frame_clock.h"

#include <atomic>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <time.h>
#include <utility>
#include <vector>

class MachinePauses {
public:
    // A wake-up later than this is a pause of the machine.
    static constexpr double kLateMs = 5;

    MachinePauses()
        : thread_([this] { watch(); })
    {
        sched_param param{};
        param.sched_priority = sched_get_priority_max(SCHED_FIFO);
        realTime_ = pthread_setschedparam(thread_.native_handle(), SCHED_FIFO, &param) == 0;
    }
    ~MachinePauses()
    {
        stop_ = true;
        thread_.join();
    }
    MachinePauses(const MachinePauses&) = delete;
    MachinePauses& operator=(const MachinePauses&) = delete;

    // Whether the machine paused between the two NowMs() times.
    bool pausedDuring(double fromMs, double toMs) const
    {
        std::lock_guard lock(mutex_);
        for (const auto& [from, to] : pauses_)
            if (from < toMs && to > fromMs) return true;
        return false;
    }
    std::size_t count() const
    {
        std::lock_guard lock(mutex_);
        return pauses_.size();
    }
    bool realTime() const { return realTime_; }

private:
    void watch()
    {
        const timespec oneMs{0, 1000000};
        while (!stop_) {
            const double before = NowMs();
            clock_nanosleep(CLOCK_MONOTONIC, 0, &oneMs, nullptr);
            const double after = NowMs();
            if (after - before - 1 > kLateMs) {
                std::lock_guard lock(mutex_);
                pauses_.emplace_back(before, after);
            }
        }
    }

    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<std::pair<double, double>> pauses_;
    bool realTime_ = false;
    std::thread thread_; // last: it starts once the rest is built
};
