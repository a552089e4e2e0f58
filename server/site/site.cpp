/*
 * Turns each Request into a Response. handle picks the handler by exact path and sends anything it
 * does not know to a 404. An upload is checked field by field, then answered once per repeat key
 * through recent_, limited per sender, and stored; after a store, the cached ranking pages of the
 * four filter groups the upload shows in are dropped, and a first-seen place or grade drops them
 * all. Ranking pages are cached under filter group and page number, and only for filters seen_
 * knows. The child page comes from children_, and question pages are read from files under
 * pagesDir_.
 */
#include "site/site.h"

#include "site/page_file.h"
#include "site/query_values.h"
#include "site/site_pages.h"
#include "site/upload_values.h"

#include <QDir>

namespace site {

namespace {
// Only the body is set, so the content type stays the UTF-8 HTML default from Response.
Response html(const QString& page, int status = 200)
{
    Response r;
    r.status = status;
    r.body = page.toUtf8();
    return r;
}

// Status 400 unless the caller names another.
Response error(const QString& message, int status = 400) { return html(pages::Error(message), status); }

bool hasControlCharacters(const QString& s)
{
    // Tab, newline and carriage return count as control characters, and so does DEL (0x7f).
    for (const QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return true;
    return false;
}

// Shared by the 414 answer for an over-long query and by the upload check, so a child sees the
// same words either way.
const QString kNameTooLong = QStringLiteral("成绩没有保存：姓名太长了，最多32个字。");

// Characters as a child counts them: an emoji is one, not the two UTF-16 units it takes.
qsizetype characters(const QString& s) { return QStringView(s).toUcs4().size(); }

// A query value the page may show: present, not too long, no control characters.
bool acceptable(const QString& value, int maxLength)
{
    // Trimming first refuses a value of only spaces. The length is counted in code points, so a
    // name of 32 emoji (64 UTF-16 units) still passes with maxLength 32.
    return !value.trimmed().isEmpty() && characters(value) <= maxLength && !hasControlCharacters(value);
}

// The question number: decimal digits only, 1 to last.
int questionNumber(const QString& id, int last)
{
    // Zero means no such page, and callers answer it with a 404. At most three digits keeps toInt
    // in range. "007" gives 7, while "+5", " 5" and "0" all give 0.
    if (id.isEmpty() || id.size() > 3) return 0;
    for (const QChar c : id)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return 0;
    const int n = id.toInt();
    return n >= 1 && n <= last ? n : 0;
}

// path is matched exactly against the request path, folder is the subfolder of pagesDir_, and last
// is the highest question number.
struct QuestionList {
    const char* path;
    const char* folder;
    int last;
};
// A question page is a few kilobytes.
constexpr qint64 kMaxPageBytes = 1 << 20;

const QuestionList kQuestionLists[] = {
    {"/tavrn/jht/jht.asp", "jht", 34},
    {"/tavrn/yyts/yyt4.asp", "yyt4", 37},
    {"/tavrn/yyts/yyt5.asp", "yyt5", 34},
    {"/tavrn/yyts/yyt6.asp", "yyt6", 46},
};
} // namespace

namespace {
// Empty parts mean no filter: location "北京" with any grade gives "r\n北京\n".
QString filterGroup(const QString& location, const QString& grade) { return QStringLiteral("r\n") + location + QLatin1Char('\n') + grade; }
} // namespace

Site::Site(const QString& pagesDir, ScoreStore& store, int uploadsPerMinute)
    : pagesDir_(pagesDir), store_(store), uploadLimit_(uploadsPerMinute), children_(store)
{
    // Seeds seen_ from what is already stored, so the filters that existed before start-up are
    // cached from the first request.
    for (const QString& column : {QStringLiteral("location"), QStringLiteral("grade")})
        for (const QString& value : store_.distinct(column)) seen_.insert(column + QLatin1Char('\n') + value);
}

Response Site::handle(const Request& request)
{
    const QByteArray path = request.path;
    // The query is parsed only in this branch. Both answers are 414, but only an upload whose
    // trimmed name alone is too long gets the name message.
    if (request.rawQuery.size() > kMaxQueryBytes) {
        // A child can only make the name too long: the upload says so.
        if (path == kUploadPath && characters(ParseQuery(request.rawQuery).value(QStringLiteral("name")).trimmed()) > kMaxNameLength)
            return error(kNameTooLong, 414);
        return error(QStringLiteral("请求太长了。"), 414);
    }
    if (path == "/daili/49.htm") return startPage();
    // Uploads are not wrapped in orDamaged, because add reports damage itself as
    // AddResult::Damaged.
    if (path == kUploadPath) return upload(request);
    // A damaged file would show empty or partial boards as if they were whole.
    if (path == kRankingPath) return orDamaged(ranking(request));
    if (path == kChildPath) return orDamaged(childResults(request));
    for (const QuestionList& list : kQuestionLists)
        if (path == list.path) return questionPage(QString::fromLatin1(list.folder), list.last, request);
    return html(pages::NotFound(), 404);
}

Response Site::boardsDamaged() { return error(QStringLiteral("服务器的成绩文件坏了，现在看不了成绩，请告诉老师。"), 500); }

// damaged() is read after the board was built, so damage met while reading for that same board is
// already flagged.
Response Site::orDamaged(const Response& board) { return store_.damaged() ? boardsDamaged() : board; }

// Built anew on every request from the ten newest uploads and the total; nothing here caches it.
Response Site::startPage() { return html(pages::Start(store_.latest(10), store_.count())); }

Response Site::upload(const Request& request)
{
    const QMap<QString, QString> q = ParseQuery(request.rawQuery);
    Upload u;
    u.kind = q.value(QStringLiteral("difsort"));
    const QString seconds = q.value(QStringLiteral("fenshutime")).trimmed();
    u.name = q.value(QStringLiteral("name")).trimmed();
    u.location = q.value(QStringLiteral("location")).trimmed();
    u.grade = q.value(QStringLiteral("age")).trimmed();
    u.sex = q.value(QStringLiteral("xingbie")).trimmed();
    u.code = q.value(QStringLiteral("code")).trimmed();
    // One to six ASCII digits: no sign and no spaces, and at most 999999, so toLongLong cannot
    // overflow.
    bool numeric = !seconds.isEmpty() && seconds.size() <= 6;
    for (const QChar c : seconds) numeric = numeric && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    // Zero problems means the kind is unknown.
    const int problems = UploadKindProblems(u.kind);
    if (!acceptable(u.kind, 64) || problems == 0) return error(QStringLiteral("成绩没有保存：练习的名称不对。"));
    // Below what any hand can type; the program shows whole seconds, rounded down.
    if (!numeric || seconds.toLongLong() * 10 < static_cast<qint64>(problems) * kLeastTenthsPerProblem) return error(QStringLiteral("成绩没有保存：用时不对。"));
    if (u.name.isEmpty()) return error(QStringLiteral("成绩没有保存：姓名要填。"));
    if (hasControlCharacters(u.name)) return error(QStringLiteral("成绩没有保存：姓名里有看不见的字符（比如制表符），请重新填写姓名。"));
    if (characters(u.name) > kMaxNameLength) return error(kNameTooLong);
    if (!IsUploadProvince(u.location)) return error(QStringLiteral("成绩没有保存：地区不对。"));
    if (!IsUploadGrade(u.grade)) return error(QStringLiteral("成绩没有保存：年级不对。"));
    // Sex may be left out; when given it must be one of the two bracketed values.
    if (!u.sex.isEmpty() && u.sex != QStringLiteral("【男】") && u.sex != QStringLiteral("【女】"))
        return error(QStringLiteral("成绩没有保存：性别不对。"));
    if (!acceptable(u.code, 64)) return error(QStringLiteral("成绩没有保存：缺少编号。"));
    u.seconds = seconds.toLongLong();
    // The day is the server's: a client's clock says nothing.
    u.date = request.received.date().toString(QStringLiteral("yyyy/M/d"));
    u.received = request.received.toString(Qt::ISODate);
    u.sender = request.sender;
    // HEAD is checked after every field, so a bad HEAD upload gets the same error a GET would. A
    // good one gets 405 with Allow: GET and is never stored.
    if (request.head) {
        Response r = error(QStringLiteral("成绩没有保存：上传要用 GET。"), 405);
        r.allow = "GET";
        return r;
    }
    // The same upload again within a minute (a retry after a lost answer) is answered as
    // stored, and stored once.
    const QString key = QStringList{u.name, u.location, u.grade, u.kind, seconds, u.code}.join(QLatin1Char('\n'));
    if (recent_.begin(key, RecentUploads::Clock::now())) return html(pages::UploadStored(u));
    const Response r = store(u, request);
    // Only a 200 answer is recorded as stored.
    recent_.done(key, r.status == 200, RecentUploads::Clock::now());
    return r;
}

Response Site::store(const Upload& u, const Request& request)
{
    // This comes after the repeat check in upload(), so a repeat answered from recent_ never uses
    // up the sender's limit.
    if (!uploadLimit_.take(request.sender, request.arrived))
        return error(QStringLiteral("成绩没有保存：上传得太快了，请过一会儿再试。"), 429);
    switch (store_.add(u)) {
    case AddResult::Stored: break;
    case AddResult::DiskFull: return error(QStringLiteral("成绩没有保存：服务器的磁盘满了。"), 507);
    case AddResult::FileGone: return error(QStringLiteral("成绩没有保存：服务器的成绩文件不见了，请告诉老师。"), 503);
    case AddResult::Busy: return error(QStringLiteral("成绩没有保存：服务器忙，请过一会儿再试。"), 503);
    case AddResult::Damaged: return error(QStringLiteral("成绩没有保存：服务器的成绩文件坏了，请告诉老师。"), 503);
    }
    // The pages this upload shows on are made anew.
    for (const QString& location : {QString(), u.location})
        for (const QString& grade : {QString(), u.grade}) pages_.changed(filterGroup(location, grade));
    children_.stored(u.name, u.location, u.kind);
    {
        QMutexLocker lock(&seenMutex_);
        bool added = false;
        // A new place or grade adds an option to the select lists on every ranking page, so every
        // cached page is dropped, not only the four groups above.
        for (const QString& seen : {QStringLiteral("location\n") + u.location, QStringLiteral("grade\n") + u.grade})
            if (!seen_.contains(seen)) seen_.insert(seen), added = true;
        if (added) pages_.changedAll();
    }
    return html(pages::UploadStored(u));
}

Response Site::ranking(const Request& request)
{
    const QMap<QString, QString> q = ParseQuery(request.rawQuery);
    // Over-long filters are cut to 16 characters, not refused.
    const QString location = q.value(QStringLiteral("location")).trimmed().left(16);
    const QString grade = q.value(QStringLiteral("age")).trimmed().left(16);
    const QString pageText = q.value(QStringLiteral("page")).trimmed();
    // Anything but one to four characters giving a positive number falls back to page 1: "abc",
    // "0", "-3" and "12345" all give 1.
    const int page = pageText.size() <= 4 && pageText.toInt() > 0 ? pageText.toInt() : 1;
    // Only a filter that has results is kept: any other is quick to make, and a flood of
    // made-up places would only push the real pages out.
    bool known = true;
    {
        QMutexLocker lock(&seenMutex_);
        if (!location.isEmpty()) known = seen_.contains(QStringLiteral("location\n") + location);
        if (!grade.isEmpty()) known = known && seen_.contains(QStringLiteral("grade\n") + grade);
    }
    // The generation is taken before the store is read, and the page is kept under that
    // generation.
    const quint64 generation = pages_.generation(filterGroup(location, grade));
    const QString key = filterGroup(location, grade) + QLatin1Char('\n') + QString::number(page);
    Response r;
    // Unknown filters are never looked up or kept, and are rendered anew each time.
    if (known) r.body = pages_.find(key, generation);
    if (!r.body.isNull()) return r;
    bool more = false;
    // Ten children a kind; page 3 starts at kind 40 and asks for 20 kinds.
    const QList<BestTime> rows = store_.ranking(location, grade, 10, (page - 1) * kRankingKindsPerPage, kRankingKindsPerPage, &more);
    r = html(pages::Ranking(rows, location, grade, store_.distinct(QStringLiteral("location")), store_.distinct(QStringLiteral("grade")), page, more));
    if (known) pages_.keep(key, generation, r.body);
    return r;
}

Response Site::childResults(const Request& request)
{
    const QMap<QString, QString> q = ParseQuery(request.rawQuery);
    const QString name = q.value(QStringLiteral("name")).trimmed();
    const QString location = q.value(QStringLiteral("location")).trimmed();
    if (!acceptable(name, kMaxNameLength)) return error(QStringLiteral("请先填好姓名。"));
    // Only the length of the place is checked; an empty place is passed on as it stands.
    if (location.size() > 16) return error(QStringLiteral("地区不对。"));
    Response r;
    r.body = children_.page(name, location);
    return r;
}

Response Site::questionPage(const QString& folder, int last, const Request& request)
{
    // Only the number is taken from the query; folder and last come from kQuestionLists.
    const int n = questionNumber(ParseQuery(request.rawQuery).value(QStringLiteral("ID")).trimmed(), last);
    if (n == 0) return html(pages::NotFound(), 404);
    // The path is built from our own folder name and a checked number only.
    const std::optional<QByteArray> page =
        ReadPageFile(QDir(pagesDir_).filePath(folder + QLatin1Char('/') + QString::number(n) + QStringLiteral(".htm")), kMaxPageBytes);
    if (!page) return html(pages::NotFound(), 404);
    Response r;
    // The file's bytes are sent unchanged, so the content type names GBK rather than the UTF-8
    // default.
    r.contentType = "text/html; charset=gbk";
    r.body = *page;
    return r;
}

} // namespace site
