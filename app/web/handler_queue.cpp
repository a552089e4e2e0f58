#include "app/web/handler_queue.h"

#include <QLoggingCategory>
#include <exception>

Q_LOGGING_CATEGORY(lcWeb, "tavorin.web")

void HandlerQueue::post(std::function<void()> handler)
{
    queue_.push_back(std::move(handler));
    if (running_) return;
    running_ = true;
    while (!queue_.empty()) {
        std::function<void()> next = std::move(queue_.front());
        queue_.pop_front();
        // A failing handler must not take the window down with it.
        try {
            next();
        } catch (const std::exception& e) {
            qCWarning(lcWeb, "a queued handler (page event, toolbar or tree click) failed: %s", e.what());
        } catch (...) {
            qCWarning(lcWeb, "a queued handler (page event, toolbar or tree click) failed");
        }
        ++handled_;
    }
    running_ = false;
}
