#include "site/site_clock.h"

#include <QMutex>

namespace site {
namespace {
QMutex& guard()
{
    static QMutex m;
    return m;
}
std::function<QDateTime()>& fixed()
{
    static std::function<QDateTime()> f;
    return f;
}
} // namespace

QDateTime Now()
{
    // Requests are received on the site's own threads.
    QMutexLocker lock(&guard());
    return fixed() ? fixed()() : QDateTime::currentDateTime();
}

void SetClock(std::function<QDateTime()> clock)
{
    QMutexLocker lock(&guard());
    fixed() = std::move(clock);
}

} // namespace site
