#include "marking/history_list.h"

#include "common/main_window_state.h"
#include "marking/history_record.h"

namespace marking {

QStringList HistoryFiles(MainWindowState& f)
{
    f.fileList.Path = f.programPath();
    f.fileList.Pattern = QStringLiteral("*.htm");
    f.fileList.Path = HistoryFolder(f, true);
    return f.fileList.files();
}

QString HistoryLabel(const QString& fileName)
{
    QString b = fileName;
    b.remove(QStringLiteral(".htm"));
    const qsizetype k = b.lastIndexOf(QStringLiteral("__"));
    // A file named otherwise shows its whole name.
    if (k < 0) return b;
    return b.left(k) + QStringLiteral("分");
}

namespace {
// Names with blanks or markup characters go into the links quoted and escaped.
QString hrefValue(const QString& name)
{
    static const QString plainBreakers = QStringLiteral(" \t\r\n\"'<>&=`");
    for (const QChar ch : name)
        if (plainBreakers.contains(ch)) return QLatin1Char('"') + name.toHtmlEscaped() + QLatin1Char('"');
    return name;
}
} // namespace

} // namespace marking

QString BuildHistoryList(MainWindowState& f)
{
    QString out = QStringLiteral("<br><b>下面是学生做题的记录，点击链接可以看到具体错误情况！<br><br></b>");
    for (const QString& name : marking::HistoryFiles(f)) {
        const QString href = marking::hrefValue(name);
        out += QStringLiteral("<a href=") + href + QStringLiteral(">") + marking::HistoryLabel(name).toHtmlEscaped()
            + QStringLiteral("</a>&nbsp;&nbsp;&nbsp;<a href=") + href + QStringLiteral(">删除</a> <br>");
    }
    return out;
}
