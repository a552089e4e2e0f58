#pragma once
// Clicks every node of a tab as a child would, the children that clicks add (brain-gym
// stories, worked examples, glossary entries) included, until no click adds a new node.
#include "support/test_program.h"

#include <QSet>
#include <functional>

// Calls `clicked` after each click with the clicked node's key.
inline void SweepTab(TestProgram& p, int tab, const std::function<void(const QString& key)>& clicked)
{
    MainWindowState& f = *p.state;
    f.tabs.select(tab);
    f.onTabClicked();
    p.loader->processPending();
    QSet<QString> seen;
    for (bool added = true; added;) {
        added = false;
        QStringList keys;
        for (const auto& n : f.tree.nodes())
            if (!seen.contains(n->key)) keys << n->key;
        for (const QString& key : keys) {
            seen.insert(key);
            added = true;
            if (!f.tree.item(key)) continue; // a child list rebuilt by an earlier click
            p.click(key);
            clicked(key);
        }
    }
}
