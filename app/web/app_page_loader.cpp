#include "app/web/app_page_loader.h"

#include "app/web/local_file_guard.h"
#include "app/web/pane_bridge.h"
#include "base/program_folder.h"

#include <QTimer>
#include <QUrl>
#include <QWebEngineProfile>

AppPageLoader::AppPageLoader(const ProgramFolder& folder) : folder_(folder), fallback_(folder)
{
    GuardLocalFiles(QWebEngineProfile::defaultProfile());
}

bool AppPageLoader::viewMayLoad(const QString& url) const
{
    const QUrl u(url);
    const QString scheme = u.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("about")) return true;
    return ViewMayLoadFile(scheme == QLatin1String("file") ? u.toLocalFile() : folder_.resolve(url), LoadLimits{}.maxBytes);
}

void AppPageLoader::load(BrowserPane& pane, const QString& url)
{
    if (!bridges_.contains(&pane) && makers_.contains(&pane)) attach(pane, makers_.take(&pane)());
    PaneBridge* b = bridges_.value(&pane);
    if (b && viewMayLoad(url)) {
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
