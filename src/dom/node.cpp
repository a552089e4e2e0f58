/*
 * Implements the node side of the DOM mirror: attribute access, form values, and writes that
 * replace children or add siblings. Core writes are reported as DomOps through the owning
 * Document, only while the node is attached; the FromView setters change state without reporting.
 * Replaced subtrees are parked in the Document until dropReplaced, or on the node itself when
 * detached, so raw pointers into them stay valid. An atomic counter tracks the nodes alive.
 */
#include "dom/builder.h"
#include "dom/fragment.h"

#include <algorithm>

namespace dom {
namespace {

bool isAfterEnd(const QString& where)
{
    return where.compare(u"afterend", Qt::CaseInsensitive) == 0;
}

using Attributes = std::vector<std::pair<QString, QString>>;

Attributes::iterator findAttribute(Attributes& attrs, QStringView key)
{
    // Exact match, unlike hasAttribute and attribute, which ignore case; keys passed here are
    // lower-case.
    return std::find_if(attrs.begin(), attrs.end(), [&](const auto& a) { return a.first == key; });
}

// A changed value keeps its place, so source order survives.
void putAttribute(Attributes& attrs, const QString& key, const QString& value)
{
    auto it = findAttribute(attrs, key);
    if (it != attrs.end())
        it->second = value;
    else
        attrs.emplace_back(key, value);
}

std::vector<NodePtr>::iterator positionOf(std::vector<NodePtr>& siblings, const Node* n)
{
    return std::find_if(siblings.begin(), siblings.end(), [n](const NodePtr& s) { return s.get() == n; });
}

std::atomic<long> liveNodes{0};

} // namespace

Node::Node()
{
    ++liveNodes;
}

long Node::liveCount()
{
    return liveNodes;
}

Node::~Node()
{
    --liveNodes;
    // Children someone else still holds outlive us.
    for (const auto& c : children_)
        c->parent_ = nullptr;
}

Document* Node::document() const
{
    return owner_;
}

int Node::depth() const
{
    int d = 0;
    for (const Node* p = parent_; p; p = p->parent_)
        ++d;
    return d;
}

void Node::report(const DomOp& op) const
{
    // Detached nodes report nothing.
    if (owner_)
        owner_->report(op);
}

bool Node::hasAttribute(const QString& name) const
{
    for (const auto& a : attrs_)
        if (a.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString Node::attribute(const QString& name) const
{
    for (const auto& a : attrs_)
        if (a.first.compare(name, Qt::CaseInsensitive) == 0)
            return a.second;
    return {};
}

void Node::setAttribute(const QString& name, const QString& value)
{
    // Stored lower-case, so "Value" and "value" update one entry.
    const QString key = name.toLower();
    // The id stamp only travels in HTML; it never lives in the tree.
    if (!isElement() || key.isEmpty() || key == kIdAttribute)
        return;
    putAttribute(attrs_, key, value);
    report({DomOp::Kind::SetAttribute, id_, key, value});
}

void Node::removeAttribute(const QString& name)
{
    const QString key = name.toLower();
    auto it = findAttribute(attrs_, key);
    // An absent name returns without a report.
    if (it == attrs_.end())
        return;
    attrs_.erase(it);
    report({DomOp::Kind::RemoveAttribute, id_, key});
}

Node::Rare& Node::rare()
{
    if (!rare_) rare_ = std::make_unique<Rare>();
    return *rare_;
}

namespace {
// The options of a list, in document order (inside groups too).
void collectOptions(const Node& n, std::vector<Node*>& out)
{
    // Does not look inside an option; other elements, such as optgroup, are searched.
    for (const NodePtr& c : n.children()) {
        if (!c->isElement()) continue;
        if (c->localName() == u"option") out.push_back(c.get());
        else collectOptions(*c, out);
    }
}

QString optionValue(const Node& option)
{
    // Without a value attribute the text stands in, with runs of blanks collapsed and the ends
    // trimmed.
    return option.hasAttribute(QStringLiteral("value")) ? option.attribute(QStringLiteral("value")) : option.innerText().simplified();
}
} // namespace

bool Node::optionSelected() const
{
    return checkedDirty_ ? checked_ : hasAttribute(QStringLiteral("selected"));
}

QString Node::value() const
{
    if (name_ == u"select") {
        // A list shows its selected option, else its first. Records saved before the pick was
        // kept on the option carry it as the list's "value".
        std::vector<Node*> options;
        collectOptions(*this, options);
        for (const Node* o : options)
            if (o->optionSelected()) return optionValue(*o);
        if (hasAttribute(QStringLiteral("value"))) return attribute(QStringLiteral("value"));
        return options.empty() ? QString() : optionValue(*options.front());
    }
    if (name_ == u"input")
        return valueDirty_ ? rare_->value : attribute(QStringLiteral("value"));
    if (name_ == u"textarea") {
        if (valueDirty_)
            return rare_->value;
        QString text;
        for (const auto& c : children_)
            if (c->kind_ == Kind::Text)
                text += c->data_;
        return text;
    }
    return attribute(QStringLiteral("value"));
}

void Node::setValueFromView(const QString& v)
{
    if (name_ == u"input" || name_ == u"textarea") {
        rare().value = v;
        valueDirty_ = true;
        return;
    }
    if (name_ == u"select") {
        // The pick lives on the options, as in the view; no option matching selects none.
        std::vector<Node*> options;
        collectOptions(*this, options);
        bool found = false;
        // Only the first option whose value equals v is picked and every other one cleared, so
        // value() finds at most one.
        for (Node* o : options) {
            const bool pick = !found && optionValue(*o) == v;
            o->setCheckedFromView(pick);
            found = found || pick;
        }
        // Dropping the list's own value means that with no match value() falls to the first
        // option, not a stored value. Example: options a, b and v = z give a.
        auto it = findAttribute(attrs_, QStringLiteral("value"));
        if (it != attrs_.end()) attrs_.erase(it);
        return;
    }
    // Elsewhere (button, option, li) the value property reflects the attribute.
    putAttribute(attrs_, QStringLiteral("value"), v);
}

void Node::setValue(const QString& v)
{
    if (!isElement())
        return;
    setValueFromView(v);
    report({DomOp::Kind::SetValue, id_, {}, v});
}

bool Node::checked() const
{
    return checkedDirty_ ? checked_ : hasAttribute(QStringLiteral("checked"));
}

void Node::setCheckedFromView(bool c)
{
    checked_ = c;
    checkedDirty_ = true;
}

void Node::setChecked(bool c)
{
    if (!isElement())
        return;
    setCheckedFromView(c);
    report({DomOp::Kind::SetChecked, id_, {}, {}, c});
}

void Node::setInnerHTML(const QString& html, MarkupSize size)
{
    if (!isElement())
        return;
    // The element's name is the parsing context and its depth starts the nesting count; no part
    // ends are passed.
    replaceChildren(Builder::parseFragment(html, name_, depth(), size == MarkupSize::Whole), {});
}

void Node::replaceChildren(Fragment&& fragment)
{
    if (!isElement())
        return;
    // open_ points into the nodes being handed over; it is cleared so the fragment keeps no
    // pointer into them.
    fragment.open_.clear();
    replaceChildren(std::move(fragment.top_), fragment.partEnds_);
}

void Node::replaceChildren(std::vector<NodePtr> fresh, const std::vector<std::size_t>& partEnds)
{
    // Old children are released from the document first, then wait in the Document's replaced_
    // list until dropReplaced, or in this node's retired list when it has no document.
    for (auto& old : children_) {
        old->parent_ = nullptr;
        if (owner_) {
            owner_->release(old.get());
            owner_->replaced_.push_back(std::move(old));
        } else {
            rare().retired.push_back(std::move(old));
        }
    }
    children_ = std::move(fresh);
    // adopt runs before serialising, so the stamped markup carries the ids the new elements now
    // hold.
    for (auto& c : children_) {
        c->parent_ = this;
        if (owner_)
            owner_->adopt(c.get());
    }
    // The markup is for the view; with none attached there is nothing to write.
    if (owner_ && owner_->observer) {
        DomOp op{DomOp::Kind::SetInnerHTML, id_};
        const SerializeOptions stamp{.stampIds = true};
        // partEnds counts top-level nodes, in rising order; each becomes an offset in the text.
        // Example: counts 2 and 5 for six children give the text length after the second and after
        // the fifth child.
        auto nextEnd = partEnds.begin();
        for (std::size_t i = 0; i < children_.size(); ++i) {
            children_[i]->writeOuter(op.text, stamp);
            if (nextEnd != partEnds.end() && *nextEnd == i + 1) {
                op.partEnds.push_back(op.text.size());
                ++nextEnd;
            }
        }
        report(op);
    }
}

bool Node::insertAdjacentHTML(const QString& where, const QString& html)
{
    if (!isElement() || !parent_ || !isAfterEnd(where))
        return false;
    // As in a browser, content next to body parses as if inside body.
    const QString context = parent_->name_ == u"html" ? QStringLiteral("body") : parent_->name_;
    std::vector<NodePtr> fresh = Builder::parseFragment(html, context, parent_->depth());
    auto& siblings = parent_->children_;
    auto at = positionOf(siblings, this);
    // If this node is not among its parent's children, the parsed nodes are dropped and nothing is
    // reported.
    if (at == siblings.end())
        return false;
    QString stamped;
    const SerializeOptions stamp{.stampIds = true};
    // Stamped markup is written only for an attached node; a detached one reports nothing anyway.
    for (auto& c : fresh) {
        c->parent_ = parent_;
        if (owner_) {
            owner_->adopt(c.get());
            c->writeOuter(stamped, stamp);
        }
    }
    siblings.insert(at + 1, std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
    report({DomOp::Kind::InsertHTMLAfter, id_, {}, stamped});
    return true;
}

bool Node::insertAdjacentText(const QString& where, const QString& text)
{
    if (!isElement() || !parent_ || !isAfterEnd(where))
        return false;
    auto& siblings = parent_->children_;
    auto at = positionOf(siblings, this);
    if (at == siblings.end())
        return false;
    // The text node takes the owner directly and is not adopted, so its id stays 0.
    auto n = std::make_shared<Node>();
    n->kind_ = Kind::Text;
    n->data_ = text;
    n->parent_ = parent_;
    n->owner_ = owner_;
    siblings.insert(at + 1, std::move(n));
    // The op is addressed by this element's id, the anchor of the insert.
    report({DomOp::Kind::InsertTextAfter, id_, {}, text});
    return true;
}

} // namespace dom
