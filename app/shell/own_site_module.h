#pragma once
// The program's own site, opened from its module when the site starts: the HTTP server,
// the SQL driver and the libraries they load are not loaded before the program's first
// page. Used as site::EmbeddedSite is; a module that is missing or will not open is a
// site that did not start, with the reason in error().
#include <QDateTime>
#include <QString>
#include <functional>
#include <future>
#include <mutex>

namespace site {
struct ModuleApi;
}

class OwnSiteModule {
public:
    OwnSiteModule() = default;
    ~OwnSiteModule();
    OwnSiteModule(const OwnSiteModule&) = delete;
    OwnSiteModule& operator=(const OwnSiteModule&) = delete;

    // Notes the site's pages and results file. The site starts at open() or when it is first
    // asked for (host(), error()), whichever comes first: the program opens it once its first
    // page has loaded, so that loading the module does not hold that page back.
    void start(const QString& pagesDir, const QString& dbFile);
    // Opens the module (beside the executable, else in the folder that holds the pages) and
    // starts the site, on a thread of its own: the caller goes on meanwhile. Once only.
    void open() const;
    // "127.0.0.1:PORT" once running, empty when it could not start; waits for the start.
    QString host() const;
    QString error() const;

    // The clock the site dates uploads by (empty: the real clock), for a site running now or
    // started later.
    static void setClock(std::function<QDateTime()> clock);

private:
    struct Opened {
        const site::ModuleApi* api = nullptr;
        void* site = nullptr;
        QString error;
    };
    static Opened openModule(const QString& pagesDir, const QString& dbFile);
    bool started_ = false;
    QString pagesDir_;
    QString dbFile_;
    mutable std::once_flag opening_;
    mutable std::shared_future<Opened> opened_;
};
