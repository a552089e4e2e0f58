#pragma once
// What the maker's site answers: one request in, one response out. No sockets here,
// so the whole site is testable without a network.
#include "site/child_pages.h"
#include "site/page_cache.h"
#include "site/recent_uploads.h"
#include "site/score_store.h"
#include "site/upload_limit.h"

#include <QByteArray>
#include <QDateTime>
#include <QSet>
#include <QString>

namespace site {

// The addresses the program asks: an upload, the ranking, a child's results.
inline constexpr char kUploadPath[] = "/bao/tavrn.asp";
inline constexpr char kRankingPath[] = "/tavrnall.asp";
inline constexpr char kChildPath[] = "/tavrnn.asp";

struct Request {
    QByteArray path;      // as sent, still percent-encoded
    QByteArray rawQuery;  // after "?", still percent-encoded
    QString sender;       // the client's address
    bool head = false;    // a HEAD request: answered, never acted on
    QDateTime received = QDateTime::currentDateTime(); // dates the upload
    UploadLimit::Clock::time_point arrived = UploadLimit::Clock::now(); // counts for the limits
};

struct Response {
    int status = 200;
    QByteArray contentType = "text/html; charset=utf-8";
    QByteArray body;
    QByteArray allow; // the methods a 405 names, when not GET and HEAD
};

// The longest query a request may carry, and the longest name a child may have.
constexpr int kMaxQueryBytes = 2048;
constexpr int kMaxNameLength = 32;
// Uploads one address may store a minute (and at once) unless told otherwise: a class of
// 40 behind one address (a school's NAT) hands in together, each child again after a page,
// which takes well over 20 s with the upload window.
constexpr int kUploadsPerMinute = 120;
// The least time a problem may take, in tenths of a second: a fast typist needs 2-3 s for
// ten sums below 10, a tenth of a second a keystroke.
constexpr int kLeastTenthsPerProblem = 1;
// Exercise kinds on one page of the ranking.
constexpr int kRankingKindsPerPage = 20;

class Site {
public:
    // pagesDir holds the question pages (jht/, yyt4/, yyt5/, yyt6/), as the program folder's site/ does.
    // Safe to call from many threads at once.
    Site(const QString& pagesDir, ScoreStore& store, int uploadsPerMinute = kUploadsPerMinute);
    Response handle(const Request& request);

private:
    Response startPage();
    Response upload(const Request& request);
    Response ranking(const Request& request);
    Response childResults(const Request& request);
    Response questionPage(const QString& folder, int last, const Request& request);
    Response store(const Upload& u, const Request& request);
    Response boardsDamaged();
    Response orDamaged(const Response& board); // the board, or the error when its reading met damage

    QString pagesDir_;
    ScoreStore& store_;
    UploadLimit uploadLimit_;
    RecentUploads recent_;
    PageCache pages_;
    ChildPages children_;
    // The places and grades that have results: a new one changes every ranking page's filter.
    QMutex seenMutex_;
    QSet<QString> seen_;
};

} // namespace site
