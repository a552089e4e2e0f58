#pragma once
// An empty page on disk, for a view that must drop a document with scripts before a page
// can be written over it: loading a file keeps the view's page process, while a written
// document (a data address) starts a new one (50 to 90 ms).
#include <QUrl>

// The empty page's address; invalid when it cannot be made (no writable temporary folder).
QUrl EmptyFilePage();
