/*
 * Owns a parsed page tree and an index from element id to node. parse builds the tree and adopts
 * it. adopt and release keep each node's owner_ and the index in step as subtrees join or leave,
 * and the destructor clears owner_ on every node. Lookups by name walk the tree depth-first,
 * parent before children.
 */
#include "dom/builder.h"

namespace dom {
namespace {

// Depth is bounded by Builder::kMaxDepth, so plain recursion is fine.
template <typename F>
void forEachNode(Node* n, const F& f)
{
    f(n);
    for (const auto& c : n->children())
        forEachNode(c.get(), f);
}

// Matches either the name or the id attribute, so one call finds form fields and identified
// elements alike.
bool namedOrIdentified(const Node* n, const QString& name)
{
    for (const auto& [key, value] : n->attributes())
        if ((key == u"name" || key == u"id") && value == name)
            return true;
    return false;
}

} // namespace

std::unique_ptr<Document> Document::parse(const QString& html)
{
    std::unique_ptr<Document> doc(new Document());
    doc->root_ = Builder::parseDocument(html);
    doc->adopt(doc->root_.get());
    return doc;
}

Document::~Document()
{
    // Nodes someone still holds must not point at a dead document.
    forEachNode(root_.get(), [](Node* n) { n->owner_ = nullptr; });
}

Node* Document::body() const
{
    for (const auto& c : root_->children())
        if (c->isElement() && c->localName() == u"body")
            return c.get();
    return nullptr;
}

std::vector<Node*> Document::all(const QString& name) const
{
    std::vector<Node*> found;
    if (name.isEmpty())
        return found;
    // Collects every match in document order, since forEachNode visits a node before its children.
    forEachNode(root_.get(), [&](Node* n) {
        if (n->isElement() && namedOrIdentified(n, name))
            found.push_back(n);
    });
    return found;
}

Node* Document::first(const QString& name) const
{
    // Not via all(): the first match usually stands early in the page.
    if (name.isEmpty())
        return nullptr;
    std::vector<Node*> stack{root_.get()};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        if (n->isElement() && namedOrIdentified(n, name))
            return n;
        const auto& kids = n->children();
        // Children are pushed in reverse so the first child is popped next, which keeps the walk
        // in document order.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            stack.push_back(it->get());
    }
    return nullptr;
}

Node* Document::byId(int id) const
{
    return index_.value(id, nullptr);
}

Node* Document::activeElement() const
{
    Node* n = byId(active_);
    // Falls back to body when the active id is not in the index; the result is still null if the
    // page has no body.
    return n ? n : body();
}

void Document::adopt(Node* n)
{
    forEachNode(n, [this](Node* m) {
        m->owner_ = this;
        if (!m->isElement())
            return;
        // A stamped id is kept unless another element already has it.
        if (m->id_ <= 0 || index_.contains(m->id_))
            m->id_ = nextId();
        else if (m->id_ > lastId_)
            lastId_ = m->id_;
        index_.insert(m->id_, m);
    });
}

void Document::release(Node* n)
{
    forEachNode(n, [this](Node* m) {
        m->owner_ = nullptr;
        if (!m->isElement())
            return;
        const auto it = index_.constFind(m->id_);
        // Erases only when the entry still points at this node, so releasing a node does not drop
        // another element's entry under the same id.
        if (it != index_.cend() && it.value() == m)
            index_.erase(it);
    });
}

} // namespace dom
