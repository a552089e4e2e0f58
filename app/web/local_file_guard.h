#pragma once
// What the web view may load of the disk itself: regular files of a bounded size. A pipe
// would hold the view's loader (and the program's exit) for ever; a device or a huge file
// would swamp it for minutes.
#include <QString>

class QWebEngineProfile;

// True when the view may load the file at path: it is missing (the view says so as it
// always has) or a regular file of at most cap bytes.
bool ViewMayLoadFile(const QString& path, qint64 cap);

// Every request of the profile's views for a local file it may not load is refused: pages
// and frames over the pages' cap, pictures and other parts over a larger one.
void GuardLocalFiles(QWebEngineProfile* profile);
