#include "app/web/app_page_loader.h"

#include "app/web/pane_bridge.h"

#include <QTimer>

void AppPageLoader::load(BrowserPane& pane, const QString& url)
{
    if (!bridges_.contains(&pane) && makers_.contains(&pane)) attach(pane, makers_.take(&pane)());
    if (PaneBridge* b = bridges_.value(&pane)) {
        b->load(url);
        return;
    }
    fallback_.load(pane, url);
    if (scheduled_) return;
    scheduled_ = true;
    QTimer::singleShot(0, [this] {
        scheduled_ = false;
        fallback_.processPending();
    });
}

bool AppPageLoader::idle() const
{
    for (const PaneBridge* b : bridges_)
        if (!b->idle()) return false;
    return !fallback_.hasPending();
}
