#pragma once
// The tabs: their captions in the strip's order, each with the builder of its tree. Each
// caption is declared here or in tab_registry.cpp, once.
#include <QString>
#include <QStringList>

#include <span>

class MainWindowState;

struct Tab {
    QString caption;
    void (*build)(MainWindowState& f);
};
// Every tab, in the strip's order.
std::span<const Tab> Tabs();
QStringList TabCaptions();

// The four-operation groups and the level game of the first tab (66 nodes), unexpanded.
void BuildBasicOperationsTab(MainWindowState& f);
// Builds the tree of the tab with this caption; false when no tab has it.
bool BuildTabByCaption(MainWindowState& f, const QString& caption);
