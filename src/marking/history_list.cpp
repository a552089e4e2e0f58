#include "marking/history_list.h"

#include "window/marking_window.h"
#include "marking/history_record.h"
#include "dom/fragment.h"

namespace marking {

QStringList HistoryFiles(const MarkingWindow& f)
{
    f.fileList.path = f.programPath();
    f.fileList.pattern = QStringLiteral("*.htm");
    f.fileList.path = HistoryFolder(f, true);
    // A record is a file of the folder: a link may point anywhere at all.
    return f.fileList.ownFiles();
}

QString HistoryLabel(const QString& fileName)
{
    static const QString suffix = QStringLiteral(".htm");
    // Every ".htm" goes; a record's name holds just the one at its end.
    QStringView b = fileName;
    QString removed;
    if (fileName.endsWith(suffix) && fileName.indexOf(suffix) == fileName.size() - suffix.size()) {
        b.chop(suffix.size());
    } else {
        removed = fileName;
        removed.remove(suffix);
        b = removed;
    }
    const qsizetype k = b.lastIndexOf(u"__");
    // A file named otherwise shows its whole name.
    if (k < 0) return b.toString();
    QString label;
    label.reserve(k + 1);
    label.append(b.left(k));
    label.append(u'分');
    return label;
}

namespace {
QString header()
{
    return QStringLiteral("下面是学生做题的记录，点击链接可以看到具体错误情况！");
}

// Names with blanks or markup characters go into the links quoted and escaped.
QString hrefValue(const QString& name)
{
    static const QString plainBreakers = QStringLiteral(" \t\r\n\"'<>&=`");
    for (const QChar ch : name)
        if (plainBreakers.contains(ch)) return QLatin1Char('"') + name.toHtmlEscaped() + QLatin1Char('"');
    return name;
}

void appendHistoryList(dom::Fragment& out, const MarkingWindow& f)
{
    // Built as nodes, not as markup to parse: the list grows with every page handed in.
    // It must stay what BuildHistoryList's markup parses to.
    static const QString a = QStringLiteral("a"), b = QStringLiteral("b"), br = QStringLiteral("br"),
                         href = QStringLiteral("href"), gap = QString(3, QChar(0x00A0)), remove = QStringLiteral("删除"),
                         blank = QStringLiteral(" ");
    out.empty(br).open(b).text(header()).empty(br).empty(br).close().endPart();
    for (const QString& name : HistoryFiles(f)) {
        out.open(a, {{href, name}}).text(HistoryLabel(name)).close().text(gap);
        out.open(a, {{href, name}}).text(remove).close().text(blank).empty(br).endPart();
    }
}
} // namespace

void ShowHistoryList(dom::Node& body, const MarkingWindow& f, const QString& headMarkup)
{
    dom::Fragment page;
    if (!headMarkup.isEmpty()) page.markup(headMarkup, dom::Node::MarkupSize::Whole);
    appendHistoryList(page, f);
    body.replaceChildren(std::move(page));
}

} // namespace marking

QString BuildHistoryList(const MarkingWindow& f)
{
    QString out = QStringLiteral("<br><b>") + marking::header() + QStringLiteral("<br><br></b>");
    for (const QString& name : marking::HistoryFiles(f)) {
        const QString href = marking::hrefValue(name);
        out += QStringLiteral("<a href=") + href + QStringLiteral(">") + marking::HistoryLabel(name).toHtmlEscaped()
            + QStringLiteral("</a>&nbsp;&nbsp;&nbsp;<a href=") + href + QStringLiteral(">删除</a> <br>");
    }
    return out;
}
