#pragma once
// Turns HTML into detached Node trees (gumbo does the parsing). Ids asked for by
// data-tvid are left in Node::id_ for Document::adopt to confirm.
#include "dom/node.h"

struct GumboInternalNode;

namespace dom {

struct Builder {
    // Nesting below this depth is flattened into siblings (as browsers do), so the
    // recursive tree walks elsewhere stay shallow whatever the input.
    static constexpr int kMaxDepth = 512;

    // The html element of a whole page.
    static NodePtr parseDocument(const QString& html);
    // Nodes of a fragment parsed as the content of an element named contextName
    // standing at contextDepth (the html element is at 0); whole: not cut for size.
    static std::vector<NodePtr> parseFragment(const QString& html, const QString& contextName, int contextDepth,
                                              bool whole = false);

private:
    static NodePtr convert(const GumboInternalNode* g);
    static void appendChildren(const GumboInternalNode& element, Node* into, int depth);
};

} // namespace dom
