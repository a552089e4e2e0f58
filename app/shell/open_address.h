#pragma once
// Where an address the program hands to "the user's browser" is shown.
#include <QString>

class MainWindowState;

// An address of the program's own site (the ranking after an upload) is shown in the
// main pane: it lives only while the program runs, and a family without a browser the
// program can start would otherwise see nothing. False for any other address.
bool ShowOwnSiteAddress(MainWindowState& state, const QString& url);
