#pragma once
// A page file of the site read whole, only when it is a regular file of at most cap bytes:
// a pipe, a device or a folder among the pages is refused at once instead of waited on.
#include <QByteArray>
#include <QString>
#include <optional>

namespace site {
std::optional<QByteArray> ReadPageFile(const QString& path, qint64 cap);
}
