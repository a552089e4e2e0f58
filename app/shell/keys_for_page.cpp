#include "app/shell/keys_for_page.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <utility>

namespace {
constexpr int kKeysPollMs = 15;
// A page that never comes does not keep the keys for long.
constexpr int kKeysLongestWaitMs = 3000;
} // namespace

KeysForPage::KeysForPage(QWidget* tree, std::function<bool()> busy) : QObject(tree), tree_(tree), busy_(std::move(busy))
{
    tree_->installEventFilter(this);
    poll_.setInterval(kKeysPollMs);
    connect(&poll_, &QTimer::timeout, this, [this] {
        if (!busy_()) release(tree_);
        else if (since_.elapsed() > kKeysLongestWaitMs) release(QApplication::focusWidget());
    });
}

void KeysForPage::opened()
{
    page_ = nullptr;
    holding_ = true;
    since_.start();
    poll_.start();
}

void KeysForPage::pageTook(QWidget* view)
{
    page_ = view;
    if (holding_) release(view->focusProxy() ? view->focusProxy() : view);
}

void KeysForPage::doubleClicked()
{
    // Still waiting: the page takes the keyboard when it comes.
    if (!holding_ && page_ && page_->isVisible()) page_->setFocus(Qt::OtherFocusReason);
}

void KeysForPage::release(QWidget* to)
{
    poll_.stop();
    holding_ = false;
    auto keys = std::exchange(held_, {});
    // A key that opens another item makes the ones after it wait again (the filter holds them).
    for (const auto& key : keys)
        if (to) QCoreApplication::sendEvent(to, key.get());
}

bool KeysForPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tree_ && holding_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        held_.emplace_back(static_cast<QKeyEvent*>(event->clone()));
        return true;
    }
    return QObject::eventFilter(watched, event);
}
