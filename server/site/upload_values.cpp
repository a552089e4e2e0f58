/*
 * Checks upload values against newline-separated lists built into the program, each parsed once
 * into a set or hash on first use. A kind name must end in a problem count listed for the name
 * before its 【.
 */
#include "site/upload_values.h"

#include <QHash>
#include <QSet>
#include <QStringList>

// Written at build time by list_upload_values, one value a line.
extern const char* const kUploadKinds;
extern const char* const kUploadProvinces;
extern const char* const kUploadGrades;

namespace site {

namespace {
QSet<QString> lines(const char* text)
{
    const QStringList list = QString::fromUtf8(text).split(QLatin1Char('\n'));
    return QSet<QString>(list.begin(), list.end());
}
} // namespace

namespace {
// name -> the problem counts its pages can have ("name<TAB>10 20 50" a line).
QHash<QString, QSet<int>> kindCounts()
{
    QHash<QString, QSet<int>> out;
    for (const QString& line : QString::fromUtf8(kUploadKinds).split(QLatin1Char('\n'))) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // Lines without a tab name no counts and are skipped.
        if (tab < 0) continue;
        QSet<int>& counts = out[line.left(tab)];
        for (const QString& n : line.mid(tab + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) counts.insert(n.toInt());
    }
    return out;
}
} // namespace

int UploadKindProblems(const QString& kind)
{
    static const QHash<QString, QSet<int>> kinds = kindCounts();
    const QString end = QStringLiteral("题】");
    const qsizetype open = kind.lastIndexOf(QStringLiteral("【"));
    if (open < 0 || !kind.endsWith(end)) return 0;
    // For "a/b【20题】" (8 characters), open is 3 and the count is mid(4, 8 - 3 - 1 - 2) = "20".
    const QString count = kind.mid(open + 1, kind.size() - open - 1 - end.size());
    // One to three digits with no leading zero, so "020", "1000" or an empty count give 0.
    bool digits = !count.isEmpty() && count.size() <= 3 && count[0] != QLatin1Char('0');
    for (const QChar c : count) digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    const int n = digits ? count.toInt() : 0;
    const auto counts = kinds.constFind(kind.left(open));
    // The count must be one the name's own line lists; otherwise 0.
    return counts != kinds.constEnd() && counts->contains(n) ? n : 0;
}

bool IsUploadProvince(const QString& location)
{
    static const QSet<QString> provinces = lines(kUploadProvinces);
    return provinces.contains(location);
}

bool IsUploadGrade(const QString& grade)
{
    static const QSet<QString> grades = lines(kUploadGrades);
    return grades.contains(grade);
}

} // namespace site
