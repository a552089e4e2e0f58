#include "dom/builder.h"
#include "dom/markup_bounds.h"

#include <gumbo.h>

#include <array>
#include <limits>

namespace dom {
namespace {

// Largest id accepted from data-tvid; keeps the document's counter far from overflow.
constexpr int kMaxStampedId = std::numeric_limits<int>::max() / 2;

// Far above any page the program ships; keeps the parser's tree and ours within a few
// tens of megabytes for any file.
constexpr int kMaxParts = 30000;

const QString& knownTagName(GumboTag tag)
{
    static const auto names = [] {
        std::array<QString, GUMBO_TAG_UNKNOWN> a;
        for (int t = 0; t < GUMBO_TAG_UNKNOWN; ++t)
            a[t] = QString::fromLatin1(gumbo_normalized_tagname(static_cast<GumboTag>(t)));
        return a;
    }();
    return names[tag];
}

QString elementName(const GumboElement& e)
{
    if (e.tag < GUMBO_TAG_UNKNOWN)
        return knownTagName(e.tag);
    GumboStringPiece piece = e.original_tag;
    if (piece.data == nullptr || piece.length < 2 || piece.data[0] != '<')
        return QStringLiteral("unknown"); // made up by the parser, no source text
    gumbo_tag_from_original_text(&piece);
    return QString::fromUtf8(piece.data, qsizetype(piece.length)).toLower();
}

// Gumbo strips the prefix of xlink:, xml: and xmlns: attributes on svg and math
// elements; writing them back needs it.
QString attributeName(const GumboAttribute& a)
{
    QString name = QString::fromUtf8(a.name);
    switch (a.attr_namespace) {
    case GUMBO_ATTR_NAMESPACE_XLINK: return QStringLiteral("xlink:") + name;
    case GUMBO_ATTR_NAMESPACE_XML: return QStringLiteral("xml:") + name;
    case GUMBO_ATTR_NAMESPACE_XMLNS: return name == u"xmlns" ? name : QStringLiteral("xmlns:") + name;
    default: return name;
    }
}

int stampedId(const QString& value)
{
    bool ok = false;
    const int id = value.toInt(&ok);
    return ok && id > 0 && id <= kMaxStampedId ? id : 0;
}

// Parses with the given options; null output is not expected but tolerated.
// The parser keeps a copy of its open elements with every error, so errors,
// which nothing reads, are not kept at all.
template <typename F>
void withGumbo(const QString& html, int startDepth, int maxParts, GumboOptions options, F use)
{
    options.max_errors = 0;
    const QByteArray utf8 = BoundMarkup(html.toUtf8(), startDepth, {Builder::kMaxDepth, maxParts});
    GumboOutput* out = gumbo_parse_with_options(&options, utf8.constData(), size_t(utf8.size()));
    if (!out)
        return;
    if (out->root && (out->root->type == GUMBO_NODE_ELEMENT || out->root->type == GUMBO_NODE_TEMPLATE))
        use(*out->root);
    gumbo_destroy_output(&options, out);
}

} // namespace

NodePtr Builder::convert(const GumboNode* g)
{
    auto n = std::make_shared<Node>();
    switch (g->type) {
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE: {
        const GumboElement& e = g->v.element;
        n->kind_ = Node::Kind::Element;
        n->name_ = elementName(e);
        n->attrs_.reserve(e.attributes.length);
        for (unsigned i = 0; i < e.attributes.length; ++i) {
            const auto* a = static_cast<const GumboAttribute*>(e.attributes.data[i]);
            QString name = attributeName(*a);
            QString value = QString::fromUtf8(a->value);
            if (name == kIdAttribute)
                n->id_ = stampedId(value);
            else
                n->attrs_.emplace_back(std::move(name), std::move(value));
        }
        return n;
    }
    case GUMBO_NODE_TEXT:
    case GUMBO_NODE_WHITESPACE:
    case GUMBO_NODE_CDATA:
        n->kind_ = Node::Kind::Text;
        n->data_ = QString::fromUtf8(g->v.text.text);
        return n;
    case GUMBO_NODE_COMMENT:
        n->kind_ = Node::Kind::Comment;
        n->data_ = QString::fromUtf8(g->v.text.text);
        return n;
    default:
        return nullptr;
    }
}

// Iterative, so gumbo trees of any depth are safe; depth is that of `into`.
void Builder::appendChildren(const GumboNode& element, Node* into, int depth)
{
    struct Frame {
        const GumboVector* kids;
        unsigned next;
        Node* into;
        int depth;
    };
    std::vector<Frame> stack{{&element.v.element.children, 0, into, depth}};
    while (!stack.empty()) {
        Frame& f = stack.back();
        if (f.next >= f.kids->length) {
            stack.pop_back();
            continue;
        }
        const auto* g = static_cast<const GumboNode*>(f.kids->data[f.next++]);
        Node* parent = f.into;
        const int parentDepth = f.depth;
        NodePtr n = convert(g);
        if (!n)
            continue;
        n->parent_ = parent;
        parent->children_.push_back(n);
        if (!n->isElement() || g->v.element.children.length == 0)
            continue;
        if (parentDepth + 1 < kMaxDepth)
            stack.push_back({&g->v.element.children, 0, n.get(), parentDepth + 1});
        else
            stack.push_back({&g->v.element.children, 0, parent, parentDepth});
    }
}

NodePtr Builder::parseDocument(const QString& html)
{
    NodePtr root;
    withGumbo(html, 0, kMaxParts, kGumboDefaultOptions, [&](const GumboNode& g) {
        root = convert(&g);
        appendChildren(g, root.get(), 0);
    });
    if (!root) {
        root = std::make_shared<Node>();
        root->name_ = QStringLiteral("html");
    }
    return root;
}

std::vector<NodePtr> Builder::parseFragment(const QString& html, const QString& contextName, int contextDepth, bool whole)
{
    GumboOptions options = kGumboDefaultOptions;
    const QByteArray tag = contextName.toUtf8();
    options.fragment_context = gumbo_tagn_enum(tag.constData(), unsigned(tag.size()));
    if (options.fragment_context == GUMBO_TAG_LAST)
        options.fragment_context = GUMBO_TAG_UNKNOWN;
    options.fragment_namespace = GUMBO_NAMESPACE_HTML;

    // Gumbo returns the fragment as the children of an html element.
    Node holder;
    withGumbo(html, contextDepth, whole ? std::numeric_limits<int>::max() : kMaxParts, options, [&](const GumboNode& g) {
        appendChildren(g, &holder, contextDepth);
    });
    std::vector<NodePtr> nodes = std::move(holder.children_);
    for (auto& n : nodes)
        n->parent_ = nullptr;
    return nodes;
}

} // namespace dom
