#pragma once
// Builders of the tabs' trees.
#include <QString>

class MainWindowState;

// The four-operation groups and the level game of the first tab (66 nodes), unexpanded.
void BuildBasicOperationsTab(MainWindowState& f);
// The tab switch's builders, by caption; false when no builder exists for it yet.
bool BuildTabByCaption(MainWindowState& f, const QString& caption);
