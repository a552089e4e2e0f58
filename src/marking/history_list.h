#pragma once
// The record-list page built afresh from the history folder.
#include <QString>
#include <QStringList>

class MainWindowState;
namespace dom { class Fragment; }

// Header and one line per record (links to open and to delete it).
QString BuildHistoryList(MainWindowState& f);

namespace marking {

// The records the list shows: "*.htm" files of the history folder, in name order.
// Leaves fileList on the history folder with that pattern.
QStringList HistoryFiles(MainWindowState& f);
// The list label: the name without ".htm", cut before its last "__", then "分".
QString HistoryLabel(const QString& fileName);
// The same list as BuildHistoryList, added to a fragment as nodes.
void AppendHistoryList(dom::Fragment& out, MainWindowState& f);

} // namespace marking
