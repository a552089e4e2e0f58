/*
 * Opens the site module lazily and runs the site on a thread of its own: start() only records the
 * folders, open() launches openModule once through std::async, and host() and error() wait on the
 * shared future. A process-wide SiteClock holds the clock from setClock, so a module opened later
 * receives it and an open module receives later clocks, both under its mutex. The destructor
 * destroys a site only if one was created.
 */
#include "app/shell/own_site_module.h"

#include "module/site_module_api.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QMutex>
#include <utility>

namespace {
// The clock set so far and the module it went to: the one open module, never unloaded.
struct SiteClock {
    QMutex mutex;
    std::function<QDateTime()> clock;
    const site::ModuleApi* api = nullptr;
};
SiteClock& siteClock()
{
    static SiteClock c;
    return c;
}

const site::ModuleApi* loadModule(const QString& pagesDir, QString* error)
{
    // The first folder that holds the file decides: beside the executable first, then the folder
    // containing pagesDir, and a file there that fails to open ends the search.
    const QStringList folders{QCoreApplication::applicationDirPath(), QFileInfo(pagesDir).absolutePath()};
    QString tried;
    for (const QString& folder : folders) {
        const QString file = folder + QLatin1Char('/') + QLatin1String(site::kModuleFile);
        if (!QFileInfo::exists(file)) continue;
        // Kept loaded for the rest of the run: the site's threads run its code.
        QLibrary library(file);
        const auto entry = reinterpret_cast<site::ModuleEntry>(library.resolve(site::kModuleEntry));
        const site::ModuleApi* api = entry ? entry() : nullptr;
        if (api && api->version == site::kModuleApiVersion) return api;
        // A wrong API version is reported with its number, an unresolvable entry with the loader's
        // message; tried stays empty only when no folder had the file.
        tried = api ? file + QStringLiteral(": version ") + QString::number(api->version) : library.errorString();
        break;
    }
    *error = QStringLiteral("the site module cannot be opened: ") +
             (tried.isEmpty() ? QLatin1String(site::kModuleFile) + QStringLiteral(" is not in ") + folders.join(QStringLiteral(", ")) : tried);
    return nullptr;
}
} // namespace

OwnSiteModule::~OwnSiteModule()
{
    if (!opened_.valid()) return;
    const Opened& o = opened_.get();
    if (o.site) o.api->destroy(o.site);
}

OwnSiteModule::Opened OwnSiteModule::openModule(const QString& pagesDir, const QString& dbFile)
{
    Opened o;
    o.api = loadModule(pagesDir, &o.error);
    if (!o.api) return o;
    {
        SiteClock& c = siteClock();
        // Recording api and passing the current clock under one lock means a concurrent setClock
        // either lands first and is passed here, or comes after and finds c.api set.
        QMutexLocker lock(&c.mutex);
        c.api = o.api;
        o.api->setClock(c.clock);
    }
    o.site = o.api->create();
    o.api->start(o.site, pagesDir, dbFile);
    return o;
}

void OwnSiteModule::start(const QString& pagesDir, const QString& dbFile)
{
    if (std::exchange(started_, true)) return;
    pagesDir_ = pagesDir;
    dbFile_ = dbFile;
}

void OwnSiteModule::open() const
{
    if (!started_) return;
    std::call_once(opening_, [this] { opened_ = std::async(std::launch::async, &OwnSiteModule::openModule, pagesDir_, dbFile_).share(); });
}

QString OwnSiteModule::host() const
{
    open();
    if (!opened_.valid()) return QString();
    const Opened& o = opened_.get();
    return o.site ? o.api->host(o.site) : QString();
}

QString OwnSiteModule::error() const
{
    open();
    if (!opened_.valid()) return QString();
    const Opened& o = opened_.get();
    return o.site ? o.api->error(o.site) : o.error;
}

void OwnSiteModule::setClock(std::function<QDateTime()> clock)
{
    SiteClock& c = siteClock();
    QMutexLocker lock(&c.mutex);
    c.clock = std::move(clock);
    if (c.api) c.api->setClock(c.clock);
}
