#pragma once
// An empty page on disk, for a view that must drop a document with scripts (or has none
// yet) before a page the program made can be written over it: loading a file keeps the
// view's page process and is quicker than writing the page anew as a data address, which
// in a new view also costs the next file page a new process.
#include <QUrl>

// The empty page's address; invalid when it cannot be made (no writable temporary folder).
QUrl EmptyFilePage();
