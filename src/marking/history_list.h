#pragma once
// The record-list page built afresh from the history folder.
#include <QString>
#include <QStringList>

#include "window/marking_window.h"
namespace dom { class Node; }

// Header and one line per record (links to open and to delete it).
QString BuildHistoryList(const MarkingWindow& f);

namespace marking {

// The records the list shows: "*.htm" files of the history folder, in name order.
// Leaves fileList on the history folder with that pattern.
QStringList HistoryFiles(const MarkingWindow& f);
// The list label: the name without ".htm", cut before its last "__", then "分".
QString HistoryLabel(const QString& fileName);
// Writes headMarkup (the program's own, of any length) and then the list into body. The
// list is built as nodes, not parsed, and is the same as BuildHistoryList's markup.
void ShowHistoryList(dom::Node& body, const MarkingWindow& f, const QString& headMarkup = QString());

} // namespace marking
