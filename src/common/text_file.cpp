#include "common/text_file.h"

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

bool writeGbk(const QString& path, const QString& text, safefile::Failure* why)
{
    QStringEncoder gbk("GBK");
    const QByteArray bytes = gbk.encode(text);
    const safefile::Failure failure = gbk.hasError() ? safefile::Failure::Other : safefile::replace(path, bytes);
    if (why) *why = failure;
    return failure == safefile::Failure::None;
}

QStringList splitCrLf(const QString& text)
{
    return text.split(QStringLiteral("\r\n"));
}

} // namespace textfile
