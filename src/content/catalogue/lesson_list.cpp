/*
 * Reads list files below the program folder and parses them: ReadEntries returns the raw lines,
 * Title cuts the title out of one entry, and NumberedLines pairs lines with their line numbers.
 */
#include "catalogue/lesson_list.h"

#include "base/program_folder.h"
#include "base/text_file.h"

namespace lessonlist {

QStringList ReadEntries(const ProgramFolder& folder, const QString& relativePath)
{
    const std::optional<QString> text = textfile::readData(folder.resolve(relativePath));
    if (!text) return {};
    return textfile::splitCrLf(*text);
}

std::optional<QString> Title(const QString& entry)
{
    const qsizetype open = entry.indexOf(QLatin1Char('>')); // -1 without ">"
    const qsizetype close = entry.indexOf(QLatin1Char('<'));
    // Trace for "a>b<c": open is 1 and close is 3, giving "b". For "ab<c", open is -1, giving
    // "ab". For "<a>b", close (0) is not after open (2), so the result is none.
    if (close < 0 || close <= open) return std::nullopt;
    return entry.mid(open + 1, close - open - 1);
}

std::vector<std::pair<int, QString>> NumberedLines(const QStringList& lines, int maxLine)
{
    std::vector<std::pair<int, QString>> out;
    const qsizetype last = std::min<qsizetype>(lines.size(), maxLine);
    for (qsizetype i = 0; i < last; ++i) {
        // Empty lines are skipped but still counted, so ["x","","y"] gives (1,"x") and (3,"y").
        if (!lines[i].isEmpty()) out.emplace_back(static_cast<int>(i + 1), lines[i]);
    }
    return out;
}

} // namespace lessonlist
