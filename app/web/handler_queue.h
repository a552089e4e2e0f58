#pragma once
// Runs the core's handlers one at a time. A handler may open a modal box whose event
// loop lets further page events in; those wait here until the running one returns.
#include <deque>
#include <functional>

class HandlerQueue {
public:
    void post(std::function<void()> handler);
    // A person's action (a click on the tree, a tab, the toolbar or the page): what it
    // writes into a pane wins over a page an earlier action asked for.
    void postAction(std::function<void()> handler)
    {
        ++actions_;
        post(std::move(handler));
    }
    long long actions() const { return actions_; }
    bool idle() const { return !running_ && queue_.empty(); }
    // Handlers run so far; the driver waits on this.
    long long handled() const { return handled_; }

private:
    std::deque<std::function<void()>> queue_;
    bool running_ = false;
    long long handled_ = 0;
    long long actions_ = 0;
};
