#include "app/shell/timer_binding.h"

#include "platform/controls.h"

#include <QTimer>
#include <algorithm>

TimerBinding::~TimerBinding()
{
    for (const Bound& b : bound_) b.model->onChanged = nullptr;
}

void TimerBinding::bind(Timer& model)
{
    auto* timer = new QTimer(this);
    const Bound b{&model, timer};
    bound_.push_back(b);
    QObject::connect(timer, &QTimer::timeout, timer, [m = &model] { m->fire(); });
    model.onChanged = [b] { sync(b); };
    sync(b);
}

void TimerBinding::sync(const Bound& b)
{
    const int interval = std::max(1, b.model->interval());
    if (b.model->enabled()) {
        // Switching on, or a new interval, starts the count afresh.
        b.timer->start(interval);
    } else {
        b.timer->stop();
        b.timer->setInterval(interval);
    }
}
