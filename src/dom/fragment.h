#pragma once
// Content the program builds node by node instead of as markup: nothing is parsed,
// so a list of thousands of lines costs little more than the nodes it holds.
#include "dom/node.h"

#include <vector>

namespace dom {

class Fragment {
public:
    using Attributes = std::vector<std::pair<QString, QString>>;

    // An element whose content follows, up to the matching close().
    Fragment& open(const QString& name, Attributes attributes = {});
    Fragment& close();
    // An element without content, such as br.
    Fragment& empty(const QString& name, Attributes attributes = {});
    // Text as it reads; texts side by side make one node, as parsing gives.
    Fragment& text(const QString& text);
    // Markup parsed where the fragment stands (at its top level only).
    Fragment& markup(const QString& html, Node::MarkupSize size = Node::MarkupSize::Bounded);
    // A point between top-level nodes where the view may show what came before
    // ahead of the rest.
    Fragment& endPart();

private:
    friend class Node;
    Node* parent() const { return open_.empty() ? nullptr : open_.back(); }
    std::vector<NodePtr>& siblings();
    Node* append(Node::Kind kind);

    std::vector<NodePtr> top_;
    std::vector<Node*> open_;
    std::vector<std::size_t> partEnds_; // counts of top-level nodes
};

} // namespace dom
