#pragma once
// A page read from a file may be written over the document the view shows instead of
// being navigated to: a navigation costs the browser a new document (about 30 ms), a
// write about a third of that. Only pages that a navigation would show the same way
// qualify.
#include <QString>
#include <QUrl>
#include <optional>

class QNetworkReply;

// html holds no script, no handler attribute, no frame, no base, no refresh (nor any other
// http-equiv than the content type, which the decoded text no longer needs) and no doctype
// (the view's document keeps the mode it was made in, so the page must want the same
// quirks mode every other page of the program uses). followsLinks: the pane follows
// links itself, so the page must hold none: the view's history would lead back from the
// page it reaches to the document that was written over, not to this page.
bool CanWriteInPlace(const QString& html, bool followsLinks);

// html holds a script: a document made from it runs code of its own, so nothing is written
// over it in the view.
bool HasScript(const QString& html);

// Scheme, host and port agree: a page of one may be written into a document of the other.
bool SameOrigin(const QUrl& a, const QUrl& b);

// The page a finished reply brought, to be written over the document in view: an HTML page
// of the site asked (askedUrl's, after redirects), complete and within maxBytes, that
// CanWriteInPlace allows; nothing otherwise.
std::optional<QString> WebPageToWrite(QNetworkReply& reply, const QUrl& askedUrl, qint64 maxBytes, bool followsLinks);
