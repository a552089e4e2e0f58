#pragma once
// The tabs: their captions in the strip's order, each with the builder of its tree. Each
// caption is declared here or in tab_registry.cpp, once.
#include "window/catalogue_context.h"

#include <QString>
#include <QStringList>

#include <span>

struct Tab {
    QString caption;
    void (*build)(const CatalogueContext& f);
};
// Every tab, in the strip's order.
std::span<const Tab> Tabs();
QStringList TabCaptions();

// The four-operation groups and the level game of the first tab (66 nodes), unexpanded.
void BuildBasicOperationsTab(const CatalogueContext& f);
// Builds the tree of the tab with this caption; false when no tab has it.
bool BuildTabByCaption(const CatalogueContext& f, const QString& caption);
