#pragma once
// With no host set, the program serves its own site (start page, scores, online
// questions) from a site of its own on the loopback address.
#include <QString>
#include <functional>

class MainWindowState;

// A site as the state uses it: started with the folder of its pages and its results file,
// then asked for its host ("127.0.0.1:PORT", empty when it did not start) and why not.
struct OwnSiteCalls {
    std::function<void(const QString& pagesDir, const QString& resultsFile)> start;
    std::function<QString()> host;
    std::function<QString()> error;
};

// Starts `site` and makes it the state's host when the settings name no host;
// a site that cannot start leaves the program without one, as before.
void StartOwnSiteIfNoHost(MainWindowState& state, const OwnSiteCalls& site, const QString& resultsFile);

// The same for the program's site module (OwnSiteModule) or a site linked in (site::EmbeddedSite).
template <class Site>
void StartOwnSiteIfNoHost(MainWindowState& state, Site& site, const QString& resultsFile)
{
    StartOwnSiteIfNoHost(state,
                         OwnSiteCalls{[&site](const QString& pagesDir, const QString& results) { site.start(pagesDir, results); },
                                      [&site] { return site.host(); }, [&site] { return site.error(); }},
                         resultsFile);
}
