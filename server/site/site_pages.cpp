/*
 * Builds the site's HTML pages: a shared frame of head, inline style and tail, around the start
 * page, the stored-upload answer, the ranking, the child page, the error page and the not-found
 * page. Every stored or query value is HTML-escaped, and each link target is percent-encoded first
 * and then escaped as a whole. Most pages are built as QString and turned into UTF-8 by the
 * caller. A child's page is put together as UTF-8 bytes instead: AppendChildRow writes one row
 * straight into a byte array, and Child joins the ready row blocks and reports the byte offset
 * where each block starts.
 */
#include "site/site_pages.h"

#include <QUrl>
#include <algorithm>
#include <charconv>
#include <string_view>

namespace site::pages {

namespace {
QString esc(const QString& s) { return s.toHtmlEscaped(); }

QString frameHead(const QString& title)
{
    // %1 is the only placeholder, since the style text holds no percent sign.
    return QStringLiteral(
               "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title><style>"
               "body{background:#f5f9ff;font-family:sans-serif;font-size:15px;line-height:1.7;margin:12px 18px;color:#223}"
               "h2{color:#1f4e79;margin:4px 0 10px}h3{color:#2e6da4;margin:14px 0 6px}"
               "table{border-collapse:collapse;margin:6px 0}td,th{border:1px solid #c8d6e5;padding:2px 8px;text-align:left}"
               // Names, places, times and dates stay on one line in a narrow pane; only the
               // exercise (third column from the end) wraps.
               "td,th{white-space:nowrap}td:nth-last-child(3){white-space:normal;min-width:7em}"
               "th{background:#e3eefa}.note{color:#666;font-size:13px}"
               "</style></head><body>")
        .arg(esc(title));
}

// Also appended as bytes by Child, which builds no QString frame.
const char* const kFrameTail = "</body></html>";

QString frame(const QString& title, const QString& body) { return frameHead(title) + body + QLatin1String(kFrameTail); }

// As toHtmlEscaped, on UTF-8 as the file keeps it; to has room for six bytes a byte.
char* writeEscaped(char* to, QByteArrayView s)
{
    // Only the four special bytes are replaced. Every byte of a multi-byte UTF-8 character is 0x80
    // or above and is copied as it is, so characters are never split. "&quot;" is the longest
    // replacement at six bytes, which is where the room needed per byte comes from.
    for (const char c : s) {
        const char* with = c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : c == '"' ? "&quot;" : nullptr;
        if (!with) *to++ = c;
        else
            while (*with) *to++ = *with++;
    }
    return to;
}

char* writeText(char* to, std::string_view s) { return std::copy(s.begin(), s.end(), to); }

QString secondsText(qint64 s) { return QString::number(s) + QStringLiteral(" 秒"); }

QString childLink(const QString& name, const QString& location, const QString& label = QString())
{
    // Percent-encoding keeps the name and place inside their parameters. Escaping the whole href
    // then turns the "&" between parameters into "&amp;".
    const QString href = QStringLiteral("/tavrnn.asp?name=") + QString::fromLatin1(QUrl::toPercentEncoding(name))
                       + QStringLiteral("&location=") + QString::fromLatin1(QUrl::toPercentEncoding(location));
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(esc(href), esc(label.isEmpty() ? name : label));
}

// With or without the three child columns, the exercise stays third from the end, the one column
// the frame's style lets wrap.
QString uploadRows(const QList<Upload>& rows, bool withChild)
{
    QString out = QStringLiteral("<table><tr>");
    if (withChild) out += QStringLiteral("<th>姓名</th><th>地区</th><th>年级</th>");
    out += QStringLiteral("<th>练习</th><th>用时</th><th>日期</th></tr>");
    for (const Upload& u : rows) {
        out += QStringLiteral("<tr>");
        if (withChild)
            out += QStringLiteral("<td>%1</td><td>%2</td><td>%3</td>").arg(childLink(u.name, u.location), esc(u.location), esc(u.grade));
        out += QStringLiteral("<td>%1</td><td>%2</td><td>%3</td></tr>").arg(esc(u.kind), secondsText(u.seconds), esc(u.date));
    }
    return out + QStringLiteral("</table>");
}
} // namespace

QString Start(const QList<Upload>& latest, qint64 total)
{
    QString body = QStringLiteral(
        "<h2>欢迎来做数学练习！</h2>"
        "<p>在左边选一个标签，再在下面的目录里点一种练习，就会出现一页新题。做完以后点“提交答案”，"
        "马上就能看到对错、得分和用时。全部做对还能得到一枚奖牌！</p>"
        "<h3>怎样开始</h3><ul>"
        "<li>一年级的小朋友可以先点“加减乘除”标签里的“10以内加法”。</li>"
        "<li>想换题目的个数，点上面的“选项”按钮。</li>"
        "<li>做过的练习都记在“纪录”里，随时可以再看。</li>"
        "<li>全部做对以后，可以把成绩传到这里，和大家比一比谁又快又对。</li></ul>"
        "<h3>新内容</h3><ul>"
        "<li>“学习奥数”里的每个专题都有讲解、例题和练一练。</li>"
        "<li>“各年级试卷”每次都出一份新试卷，做完马上打分。</li>"
        "<li>“数学游戏”里的游戏都可以玩了。</li>"
        "<li>点“打印”可以把题目印在纸上做，点“两列”题目就排成两列。</li></ul>");
    body += QStringLiteral("<h3>最新的满分成绩</h3>");
    if (latest.isEmpty()) body += QStringLiteral("<p>还没有人上传成绩，快来做第一个吧！</p>");
    else body += uploadRows(latest, true) + QStringLiteral("<p class=\"note\">一共收到 %1 份满分成绩。<a href=\"/tavrnall.asp\">看排行榜</a></p>").arg(total);
    return frame(QStringLiteral("数学练习"), body);
}

QString UploadStored(const Upload& u)
{
    return frame(QStringLiteral("成绩已保存"),
                 QStringLiteral("<h2>成绩已经保存！</h2><p>%1，你的成绩：%2，用时 %3。</p>"
                                "<p><a href=\"/tavrnall.asp\">看排行榜</a>　%4</p>")
                     .arg(esc(u.name), esc(u.kind), secondsText(u.seconds),
                          childLink(u.name, u.location, QStringLiteral("看我的全部成绩"))));
}

QString Ranking(const QList<BestTime>& rows, const QString& location, const QString& grade, const QStringList& locations,
                const QStringList& grades, int page, bool more)
{
    // The "全部" option has an empty value, which means no filter. Other options have no value
    // attribute, so their escaped text is what the form submits.
    auto select = [](const QString& key, const QStringList& values, const QString& chosen) {
        QString out = QStringLiteral("<select name=\"%1\"><option value=\"\">全部</option>").arg(key);
        for (const QString& v : values)
            out += QStringLiteral("<option%1>%2</option>").arg(v == chosen ? QStringLiteral(" selected") : QString(), esc(v));
        return out + QStringLiteral("</select>");
    };
    QString body = QStringLiteral("<h2>满分排行榜</h2><form action=\"/tavrnall.asp\">地区 %1　年级 %2　<input type=\"submit\" value=\"看排行\"></form>")
                       .arg(select(QStringLiteral("location"), locations, location), select(QStringLiteral("age"), grades, grade));
    QStringList filters;
    if (!location.isEmpty()) filters << esc(location);
    if (!grade.isEmpty()) filters << esc(grade);
    body += filters.isEmpty() ? QStringLiteral("<p>每种练习用时最少的小朋友（每人只算最好的一次）。</p>")
                              : QStringLiteral("<p>%1：每种练习用时最少的小朋友。<a href=\"/tavrnall.asp\">看全部</a></p>").arg(filters.join(QStringLiteral("，")));
    // Each pager link carries both filters, so paging keeps the chosen place and grade.
    auto pageLink = [&](int to, const QString& label) {
        const QString href = QStringLiteral("/tavrnall.asp?location=") + QString::fromLatin1(QUrl::toPercentEncoding(location))
                           + QStringLiteral("&age=") + QString::fromLatin1(QUrl::toPercentEncoding(grade)) + QStringLiteral("&page=")
                           + QString::number(to);
        return QStringLiteral("<a href=\"%1\">%2</a>").arg(esc(href), label);
    };
    QStringList pager;
    if (page > 1) pager << pageLink(page - 1, QStringLiteral("上一页"));
    if (more) pager << pageLink(page + 1, QStringLiteral("下一页"));
    const QString pagerLine = pager.isEmpty() ? QString() : QStringLiteral("<p>%1</p>").arg(pager.join(QStringLiteral("　")));
    // The pager is still shown on an empty page, so a page past the end can step back.
    if (rows.isEmpty()) return frame(QStringLiteral("排行榜"), body + QStringLiteral("<p>这里还没有成绩。</p>") + pagerLine);
    QString kind;
    int place = 0, shown = 0;
    qint64 last = -1;
    for (const BestTime& b : rows) {
        // Rows arrive grouped by kind, so a change of kind closes the previous table and starts a
        // new one with its count of places set back.
        if (b.kind != kind) {
            if (!kind.isEmpty()) body += QStringLiteral("</table>");
            kind = b.kind;
            place = shown = 0;
            last = -1;
            body += QStringLiteral("<h3>%1</h3><table><tr><th>名次</th><th>姓名</th><th>地区</th><th>年级</th><th>用时</th><th>日期</th></tr>").arg(esc(kind));
        }
        // Equal times share a place; the next time takes the place after all of them (1, 1, 3).
        ++shown;
        // Times 30, 31, 31, 31 and 40 get places 1, 2, 2, 2 and 5.
        if (b.seconds != last) place = shown, last = b.seconds;
        body += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td></tr>")
                    .arg(QString::number(place), childLink(b.name, b.location), esc(b.location), esc(b.grade), secondsText(b.seconds), esc(b.date));
    }
    return frame(QStringLiteral("排行榜"), body + QStringLiteral("</table>") + pagerLine);
}

void AppendChildRow(QByteArray& out, const ChildRow& row)
{
    // Written in place: a common name's page has thousands of rows.
    constexpr std::string_view open = "<tr><td>", seconds = "</td><td>", unit = " 秒</td><td>", close = "</td></tr>";
    const qsizetype start = out.size();
    // The array is grown to the worst case: six bytes for each byte of kind and date, 24 for the
    // number (a qint64 takes at most 20 characters with its sign) and the fixed tags. It is cut
    // back to the bytes written at the end.
    out.resize(start + 6 * (row.kind.size() + row.date.size()) + 24 + open.size() + seconds.size() + unit.size() + close.size());
    char* to = writeText(out.data() + start, open);
    to = writeEscaped(to, row.kind);
    to = writeText(to, seconds);
    // to_chars returns the end of the digits it wrote, and the next tag starts there.
    to = std::to_chars(to, to + 24, row.seconds).ptr;
    to = writeText(to, unit);
    to = writeEscaped(to, row.date);
    to = writeText(to, close);
    out.truncate(to - out.constData());
}

QByteArray Child(const QString& name, const QString& location, QByteArrayView bestRows, QByteArrayView resultRows, qsizetype* bestAt,
                 qsizetype* resultsAt)
{
    QString head = QStringLiteral("<h2>%1的成绩</h2>").arg(esc(name));
    if (!location.isEmpty()) head += QStringLiteral("<p>地区：%1</p>").arg(esc(location));
    // With no results the short page is returned and neither offset is written.
    if (resultRows.isEmpty()) return frame(QStringLiteral("成绩"), head + QStringLiteral("<p>还没有上传过成绩。</p>")).toUtf8();
    // Thousands of rows for a common name: written as UTF-8 straight from the file.
    QByteArray out = (frameHead(QStringLiteral("成绩")) + head).toUtf8();
    out.reserve(out.size() + bestRows.size() + resultRows.size() + 512);
    out.append("<h3>每种练习最好的成绩</h3><table><tr><th>练习</th><th>最少用时</th><th>日期</th></tr>");
    // Byte offsets within the returned page where the best rows and the upload rows begin.
    if (bestAt) *bestAt = out.size();
    out.append(bestRows).append("</table><h3>上传的成绩（最新的在前）</h3><table><tr><th>练习</th><th>用时</th><th>日期</th></tr>");
    if (resultsAt) *resultsAt = out.size();
    out.append(resultRows);
    return out.append("</table>").append(kFrameTail);
}

QString Error(const QString& message)
{
    // The message sits in an element with the id "reason".
    return frame(QStringLiteral("出错了"), QStringLiteral("<h2>出错了</h2><p id=\"reason\">%1</p>").arg(esc(message)));
}

QString NotFound()
{
    return frame(QStringLiteral("没有这一页"), QStringLiteral("<h2>没有这一页</h2><p>请回到练习里再点一次。</p>"));
}

} // namespace site::pages
