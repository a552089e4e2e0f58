#pragma once
// The app's page loader: panes with a web view load there; a pane without one loads
// from the disk, completing on the next turn of the loop.
#include "platform/browser_pane.h"
#include "platform/headless_loader.h"

#include <QHash>
#include <functional>

class PaneBridge;

class AppPageLoader : public PageLoader {
public:
    // Also guards the views of the default profile against files they may not load.
    explicit AppPageLoader(const ProgramFolder& folder);
    void attach(BrowserPane& pane, PaneBridge* bridge) { bridges_.insert(&pane, bridge); }
    // The pane's bridge is made by make when the pane first loads.
    void attachLater(BrowserPane& pane, std::function<PaneBridge*()> make) { makers_.insert(&pane, std::move(make)); }
    void load(BrowserPane& pane, const QString& url) override;
    bool idle() const;
    // False for a page of the disk that the view may not load itself (a pipe, a device, a
    // file over the cap): such a page is loaded as without a view, and shown as unreachable.
    bool viewMayLoad(const QString& url) const;

private:
    QHash<const BrowserPane*, PaneBridge*> bridges_;
    QHash<const BrowserPane*, std::function<PaneBridge*()>> makers_;
    const ProgramFolder& folder_;
    HeadlessLoader fallback_;
    bool scheduled_ = false;
};
