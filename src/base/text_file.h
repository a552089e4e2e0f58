#pragma once
// Whole-file text I/O in the program's code page (GBK) with CR LF lines.
#include "base/safe_file.h"

#include <QString>
#include <optional>

namespace textfile {

// Largest file of each kind that is read; a larger one counts as damaged.
inline constexpr qint64 kDataCap = 4 * 1024 * 1024;   // lesson lists, word problems, pages, records
inline constexpr qint64 kSmallCap = 64 * 1024;        // password, upload details
inline constexpr qint64 kIdCap = 256;                 // install.id
inline constexpr qint64 kHelpCap = 1024 * 1024;       // help.htm

// Reads a whole GBK regular file of at most cap bytes; nullopt when it is missing,
// unreadable, not a regular file or larger.
std::optional<QString> readGbk(const QString& path, qint64 cap = kDataCap);

// A data file that a page or a tree needs, read as readGbk; one that cannot be read is logged.
std::optional<QString> readData(const QString& path, qint64 cap = kDataCap);
// What a page shows in place of a data file it cannot read.
QString MissingFileNote(const QString& name);

// Writes text as GBK, replacing the file whole or leaving it as it was. False when it
// could not be written or holds characters that GBK cannot encode; why says which.
bool writeGbk(const QString& path, const QString& text, safefile::Failure* why = nullptr);

// Splits at CR LF only: a lone CR or LF stays inside its line; a text ending in
// CR LF has an empty last line.
QStringList splitCrLf(const QString& text);

} // namespace textfile
