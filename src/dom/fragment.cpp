/*
 * Builds a node list piece by piece. open and close keep a stack of open elements, and append adds
 * each new node to the innermost open element or to the top-level list. text merges into a
 * preceding text sibling, markup parses HTML straight into the top level, and endPart records
 * top-level boundaries. Carriage returns become LF in text and attribute values.
 */
#include "dom/fragment.h"

#include "dom/builder.h"

namespace dom {
namespace {

// A parser turns CR and CR LF into LF, in text and attribute values alike.
QString withoutCarriageReturns(const QString& s)
{
    if (!s.contains(u'\r')) return s;
    QString out = s;
    return out.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

Fragment::Attributes normalised(Fragment::Attributes attributes)
{
    for (auto& [name, value] : attributes) value = withoutCarriageReturns(value);
    return attributes;
}

} // namespace

std::vector<NodePtr>& Fragment::siblings()
{
    // With nothing open, nodes go to the top-level list; otherwise they go into the innermost open
    // element's children.
    return open_.empty() ? top_ : open_.back()->children_;
}

Node* Fragment::append(Node::Kind kind)
{
    auto n = std::make_shared<Node>();
    n->kind_ = kind;
    n->parent_ = parent();
    siblings().push_back(n);
    return n.get();
}

Fragment& Fragment::open(const QString& name, Attributes attributes)
{
    Node* n = append(Node::Kind::Element);
    n->name_ = name;
    n->attrs_ = normalised(std::move(attributes));
    open_.push_back(n);
    return *this;
}

Fragment& Fragment::close()
{
    // Closing with nothing open is ignored.
    if (!open_.empty()) open_.pop_back();
    return *this;
}

Fragment& Fragment::empty(const QString& name, Attributes attributes)
{
    Node* n = append(Node::Kind::Element);
    n->name_ = name;
    n->attrs_ = normalised(std::move(attributes));
    return *this;
}

Fragment& Fragment::text(const QString& text)
{
    if (text.isEmpty()) return *this;
    QString data = withoutCarriageReturns(text);
    auto& list = siblings();
    // Adjacent text runs are joined into one node, as a parser would produce.
    if (!list.empty() && list.back()->kind_ == Node::Kind::Text)
        list.back()->data_ += data;
    else
        append(Node::Kind::Text)->data_ = std::move(data);
    return *this;
}

Fragment& Fragment::markup(const QString& html, Node::MarkupSize size)
{
    // Markup is accepted only at top level; inside an open element the call does nothing.
    if (!open_.empty()) return *this;
    // Parsed as the content of body at depth 1; Whole turns off the size cut.
    for (auto& n : Builder::parseFragment(html, QStringLiteral("body"), 1, size == Node::MarkupSize::Whole)) {
        if (n->kind_ == Node::Kind::Text && !top_.empty() && top_.back()->kind_ == Node::Kind::Text)
            top_.back()->data_ += n->data_;
        else
            top_.push_back(std::move(n));
    }
    return *this;
}

Fragment& Fragment::endPart()
{
    // Records the current top-level count as a boundary, skipping a repeat of the last one so that
    // an empty part adds nothing.
    if (open_.empty() && (partEnds_.empty() || partEnds_.back() != top_.size())) partEnds_.push_back(top_.size());
    return *this;
}

} // namespace dom
