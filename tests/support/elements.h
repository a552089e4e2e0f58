/*
 * Depth-first, parent-before-children walk of a mirror subtree collecting elements by local name,
 * which yields document order; one collector serves both "all" and "first only".
 */
#pragma once
// Elements of a mirror subtree by their tag name, in document order.
#include "dom/node.h"

#include <QString>
#include <vector>

inline void CollectElementsNamed(dom::Node* n, const QString& name, std::vector<dom::Node*>& out, bool firstOnly = false)
{
    // With firstOnly, any match already found stops every remaining branch.
    if (!n || (firstOnly && !out.empty())) return;
    if (n->isElement() && n->localName() == name) out.push_back(n);
    for (const auto& c : n->children()) CollectElementsNamed(c.get(), name, out, firstOnly);
}

inline std::vector<dom::Node*> ElementsNamed(dom::Node* root, const QString& name)
{
    std::vector<dom::Node*> out;
    CollectElementsNamed(root, name, out);
    return out;
}

inline dom::Node* FirstElementNamed(dom::Node* root, const QString& name)
{
    std::vector<dom::Node*> out;
    CollectElementsNamed(root, name, out, true);
    return out.empty() ? nullptr : out.front();
}
