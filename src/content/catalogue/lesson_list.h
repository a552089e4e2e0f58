#pragma once
// Reading the list files beside the program: the grade lesson lists (one title a line)
// and the lesson-list files whose entries carry their title between ">" and "<".
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

class ProgramFolder;

namespace lessonlist {

// The entries of a list file below the program folder, split at CR LF; none when the
// file is missing or unreadable.
QStringList ReadEntries(const ProgramFolder& folder, const QString& relativePath);

// The title of an entry: the text strictly between its first ">" and its first "<"
// (from the start when it has no ">"). None when it has no "<" after its first ">".
std::optional<QString> Title(const QString& entry);

// The non-empty lines of a grade lesson list with their 1-based line numbers, up to
// line maxLine (the widest number a key can carry).
std::vector<std::pair<int, QString>> NumberedLines(const QStringList& lines, int maxLine);

} // namespace lessonlist
