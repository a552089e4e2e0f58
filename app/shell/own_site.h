#pragma once
// With no host set, the program serves its own site (start page, scores, online
// questions) from a site of its own on the loopback address.
#include <QString>

class MainWindowState;
namespace site {
class EmbeddedSite;
}

// Starts `site` and makes it the state's host when the settings name no host;
// a site that cannot start leaves the program without one, as before.
void StartOwnSiteIfNoHost(MainWindowState& state, site::EmbeddedSite& site, const QString& resultsFile);
