#pragma once
// The knowledge-point summaries of each half-year, authored as page fragments in
// zhishi\522202.htm .. zhishi\522213.htm beside the program.
#include <QList>
#include <QString>
#include <optional>

#include "base/program_folder.h"

// 522202 .. 522213: grades 1 to 6, each with its first (上) and second (下) half-year.
bool IsHalfYearCode(long code);
int HalfYearGrade(long code);
QString HalfYearName(long code); // "小学1年级上"
long HalfYearCode(int grade, bool secondHalf);

// The summary fragment; nullopt when the file is missing, unreadable or blank.
std::optional<QString> ReadHalfYearSummary(const ProgramFolder& folder, long code);

// One list item of a summary, with the heading of the section it stands in.
struct KnowledgePoint {
    QString html;    // the item as written
    QString text;    // the item without tags
    QString heading; // its section heading without tags and numbering
    long halfYear = 0;
};

// The list items of a summary fragment, in file order.
QList<KnowledgePoint> KnowledgePoints(const QString& summary, long halfYear);
// The section headings of a summary fragment, without tags and numbering ("一、").
QStringList SectionHeadings(const QString& summary);
