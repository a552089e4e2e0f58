#include "base/text_file.h"

#include "base/base_log.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

namespace textfile {

std::optional<QString> readGbk(const QString& path, qint64 cap)
{
    const std::optional<QByteArray> bytes = safefile::read(path, cap);
    if (!bytes) return std::nullopt;
    QStringDecoder gbk("GBK");
    return QString(gbk.decode(*bytes));
}

std::optional<QString> readData(const QString& path, qint64 cap)
{
    std::optional<QString> text = readGbk(path, cap);
    if (!text) qCWarning(lcBase, "cannot read the data file %s", qUtf8Printable(path));
    return text;
}

QString MissingFileNote(const QString& name)
{
    return QStringLiteral("找不到文件：") + name.toHtmlEscaped() + QStringLiteral("<br><br>");
}

bool writeGbk(const QString& path, const QString& text, safefile::Failure* why)
{
    QStringEncoder gbk("GBK");
    const QByteArray bytes = gbk.encode(text);
    const safefile::Failure failure = gbk.hasError() ? safefile::Failure::Unencodable : safefile::replace(path, bytes);
    if (why) *why = failure;
    return safefile::saved(failure);
}

QStringList splitCrLf(const QString& text)
{
    return text.split(QStringLiteral("\r\n"));
}

} // namespace textfile
