/*
 * Gives an element's text as a browser lays it out, by walking the subtree depth first and feeding
 * a LineWriter that settles blanks and line ends. collect picks the treatment for each child: text
 * goes in collapsed, or as written below pre-like elements; br forces a line end; silent and
 * hidden elements add nothing; blocks mark a boundary on both sides; each cell after the first
 * under one parent is preceded by a tab.
 */
#include "dom/names.h"
#include "dom/node.h"

namespace dom {
namespace {

bool isBlock(const QString& name)
{
    static const QSet<QString> names = nameSet({
        "p", "div", "h1", "h2", "h3", "h4", "h5", "h6", "li", "tr", "table", "ul", "ol", "center", "form", "pre",
        "blockquote", "hr", "dl", "dt", "dd", "html", "body", "address", "article", "aside", "caption", "details",
        "dir", "fieldset", "figcaption", "figure", "footer", "header", "legend", "listing", "main", "menu", "nav",
        "plaintext", "section", "summary", "xmp"});
    return names.contains(name);
}

// Not rendered, or rendered without text of their own.
bool isSilent(const QString& name)
{
    static const QSet<QString> names = nameSet({
        "script", "style", "head", "title", "template", "noscript", "noframes", "noembed", "iframe", "object",
        "datalist"});
    return names.contains(name);
}

// Boxes on the line that give no text; they still keep blanks on both sides apart.
bool isReplaced(const Node* n)
{
    static const QSet<QString> names = nameSet({"input", "select", "textarea", "img", "embed", "video", "audio", "canvas"});
    return names.contains(n->localName());
}

bool keepsWhitespace(const QString& name)
{
    return name == u"pre" || name == u"listing" || name == u"xmp" || name == u"plaintext";
}

bool isCell(const QString& name)
{
    return name == u"td" || name == u"th";
}

bool isCollapsible(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// Collects text the way a line box shows it: blanks collapse, and line ends are
// written only once there is something to separate.
class LineWriter {
public:
    QString take() { return std::move(out_); }

    // One pending space stands for any run of blanks and is written only before the next visible
    // character, so "  a  b " at a line start gives "a b". Blanks right after a block end add
    // nothing.
    void text(const QString& s)
    {
        for (QChar c : s) {
            if (isCollapsible(c)) {
                if (!lineStart_ && !pendingBreak_)
                    pendingSpace_ = true;
                continue;
            }
            flush();
            out_ += c;
            lineStart_ = false;
        }
    }

    // CR LF is folded to LF first so existing pairs are not doubled; a lone CR stays as it is.
    // Ending on a line end counts as a line start.
    void preformatted(const QString& s)
    {
        if (s.isEmpty())
            return;
        flush();
        QString lines = s;
        lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        lines.replace(u'\n', QStringLiteral("\r\n"));
        out_ += lines;
        lineStart_ = out_.endsWith(u'\n');
    }

    // A space waiting before the br is dropped, but a pending block break is still written, so a
    // block end followed by br gives two line ends.
    void lineBreak()
    {
        pendingSpace_ = false;
        flush();
        out_ += QStringLiteral("\r\n");
        lineStart_ = true;
    }

    // Only records a break: boundaries in a row give one, and one still pending at the end is
    // never written. Example: <p>a</p><p>b</p> gives a, CR LF, b.
    void blockBoundary()
    {
        pendingSpace_ = false;
        if (!lineStart_)
            pendingBreak_ = true;
    }

    void cellGap()
    {
        pendingSpace_ = false;
        flush();
        out_ += u'\t';
        lineStart_ = true; // blanks at a cell's start are not shown
    }

    void replaced()
    {
        flush();
        lineStart_ = false;
    }

private:
    void flush()
    {
        if (pendingBreak_) {
            out_ += QStringLiteral("\r\n");
            pendingBreak_ = false;
            pendingSpace_ = false;
            lineStart_ = true;
        } else if (pendingSpace_) {
            out_ += u' ';
            pendingSpace_ = false;
        }
    }

    QString out_;
    bool lineStart_ = true;
    bool pendingBreak_ = false;
    bool pendingSpace_ = false;
};

void collect(const Node* n, LineWriter& w, bool pre)
{
    // Kept per parent, so the tab falls between the cells of a row and never before the first.
    bool cellSeen = false;
    for (const auto& child : n->children()) {
        const Node* c = child.get();
        if (c->kind() == Node::Kind::Text) {
            pre ? w.preformatted(c->data()) : w.text(c->data());
            continue;
        }
        if (!c->isElement())
            continue;
        const QString& name = c->localName();
        if (name == u"br") {
            w.lineBreak();
            continue;
        }
        if (isSilent(name))
            continue;
        if (isReplaced(c)) {
            // attribute() gives "" when absent, so only type=hidden, in any case, leaves no box.
            if (c->attribute(QStringLiteral("type")).compare(u"hidden", Qt::CaseInsensitive) != 0)
                w.replaced();
            continue;
        }
        if (isCell(name)) {
            if (cellSeen)
                w.cellGap();
            cellSeen = true;
        }
        const bool block = isBlock(name);
        if (block)
            w.blockBoundary();
        collect(c, w, pre || keepsWhitespace(name));
        if (block)
            w.blockBoundary();
    }
}

} // namespace

QString Node::innerText() const
{
    if (kind_ != Kind::Element)
        return data_;
    LineWriter w;
    collect(this, w, keepsWhitespace(name_));
    return w.take();
}

} // namespace dom
