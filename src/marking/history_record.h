#pragma once
// The record of a handed-in page in the history folder.
#include <QDate>
#include <QString>

#include "window/marking_window.h"

namespace marking {

// The history folder beside the program (created when missing).
QString HistoryFolder(const MarkingWindow& f, bool create);

// A node text made safe as part of a file name (separators and reserved characters
// become their full-width forms, control characters are dropped).
QString FileNamePart(const QString& text);

// month "月" day "日__" parent "__" node "__" score "__" r1 r2 ".htm"
QString HistoryRecordName(const QDate& day, const QString& parentText, const QString& nodeText, qint32 score, long r1, long r2);

// The line every record opens with.
inline const QString kRecordOpening = QStringLiteral("点击【成绩】按钮返回列表");

// The record text: header, date, time and the page less its button, with the typed values.
QString HistoryRecordText(const MarkingWindow& f);

// Stops the stopwatch, closes the page and writes its record under a name not yet taken.
// Returns the file name written (empty when it could not be written).
QString WriteHistoryRecord(const MarkingWindow& f, const QString& parentText, const QString& nodeText, qint32 score);

} // namespace marking
