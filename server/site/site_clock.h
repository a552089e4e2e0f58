#pragma once
// The clock the site dates uploads by; the driver fixes it so that outputs repeat.
#include <QDateTime>
#include <functional>

namespace site {

QDateTime Now();
// An empty function goes back to the real clock.
void SetClock(std::function<QDateTime()> clock);

} // namespace site
