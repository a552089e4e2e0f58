/*
 * Builds the printable HTML document for a page. WorksheetHtml writes the head with the print
 * style, the title, and a name and date line. Writer then serializes the body tree itself:
 * comments, dropped elements and the Tab hint are skipped, fields become boxes or tick marks, and
 * filtered attributes are left off. Writer finds the problem list once when it is built; at the
 * list's container it wraps each run in a problem div, which the style keeps from splitting across
 * pages. atEnd follows the last printable branch so that trailing blanks are cut.
 */
#include "printing/worksheet.h"

#include "base/page_grammar.h"
#include "dom/node.h"
#include "printing/problem_list.h"

#include <QSet>

namespace printing {
namespace {

// Room for a child's handwriting; a problem never breaks across pages. The paper and
// its margins are the printer's.
const QString kStyle = QStringLiteral(
    "body{font-family:'Noto Serif CJK SC','Noto Sans CJK SC',serif;font-size:14pt;line-height:1.7;color:#000;background:#fff;margin:0}"
    "h1{font-size:20pt;text-align:center;margin:0}"
    ".group{text-align:center;font-size:12pt;margin:0}"
    ".pupil{font-size:13pt;margin:10pt 0 14pt}"
    ".pupil u{text-decoration:none;display:inline-block;width:10em;border-bottom:1px solid #000}"
    ".box{text-decoration:none;display:inline-block;min-width:4em;min-height:1.3em;line-height:1.3em;"
    "padding:0 3pt;border:1px solid #000;vertical-align:middle;text-align:center}"
    ".problem,tr,img{break-inside:avoid;page-break-inside:avoid}"
    "img{max-width:100%}");

// Void elements get only an opening tag; no children or closing tag are written for them.
bool isVoid(const QString& name)
{
    static const QSet<QString> names{QStringLiteral("area"), QStringLiteral("br"), QStringLiteral("col"), QStringLiteral("embed"),
                                     QStringLiteral("hr"), QStringLiteral("img"), QStringLiteral("input"), QStringLiteral("wbr"),
                                     QStringLiteral("meta"), QStringLiteral("link"), QStringLiteral("param"), QStringLiteral("source"),
                                     QStringLiteral("track"), QStringLiteral("base"), QStringLiteral("basefont"), QStringLiteral("keygen")};
    return names.contains(name);
}

// Left out with everything inside them.
bool isDropped(const QString& name)
{
    static const QSet<QString> names{QStringLiteral("script"), QStringLiteral("noscript"), QStringLiteral("button"),
                                     QStringLiteral("iframe"), QStringLiteral("frame"), QStringLiteral("object"),
                                     QStringLiteral("embed"), QStringLiteral("applet"), QStringLiteral("bgsound")};
    return names.contains(name);
}

// The page's own answers ("tag"), handlers and ids stay off paper.
bool keepsAttribute(const QString& name)
{
    // Any name beginning with on counts as a handler, e.g. onclick or onload.
    return name != QLatin1String("tag") && !name.startsWith(QLatin1String("on")) && name != dom::kIdAttribute;
}

class Writer {
public:
    // FindProblemList takes a non-const node, hence the cast; it only reads the tree.
    Writer(const dom::Node* body, bool handedIn) : handedIn_(handedIn), list_(FindProblemList(const_cast<dom::Node*>(body))) {}

    // atEnd: nothing printable follows n in the page.
    void children(const dom::Node* n, bool atEnd)
    {
        const auto& kids = n->children();
        // Line breaks and blanks that would only trail behind the page's content (around
        // a button left out) could make a page of their own.
        std::size_t shown = kids.size();
        // Example: kids are text, a div, a br and a blank: shown becomes 2, so the br and the
        // blank are not written.
        if (atEnd)
            while (shown > 0 && printsNothing(kids[shown - 1].get())) --shown;
        // Only the last shown child inherits atEnd, so trimming carries on down that branch alone.
        auto write = [&](std::size_t i) { node(kids[i].get(), atEnd && i + 1 == shown); };
        if (n != list_.container) {
            for (std::size_t i = 0; i < shown; ++i) write(i);
            return;
        }
        // Each problem in a block of its own, so that it stays whole on one page.
        std::size_t next = 0;
        // All kids are visited, not only the shown ones, so a run whose last children were trimmed
        // still gets its closing div and the tags stay balanced.
        for (std::size_t i = 0; i < kids.size(); ++i) {
            if (next < list_.problems.size() && i == list_.problems[next].first) out += QStringLiteral("<div class=problem>");
            if (i < shown) write(i);
            if (next < list_.problems.size() && i + 1 == list_.problems[next].end) {
                out += QStringLiteral("</div>");
                ++next;
            }
        }
    }

    QString out;

private:
    void node(const dom::Node* n, bool atEnd)
    {
        switch (n->kind()) {
        case dom::Node::Kind::Comment: return;
        case dom::Node::Kind::Text:
            if (isKeyboardHint(n)) return;
            // Text inside a style element is copied raw, since escaping could break the CSS; all
            // other text is escaped.
            out += n->parent() && n->parent()->localName() == QLatin1String("style") ? n->data() : n->data().toHtmlEscaped();
            return;
        case dom::Node::Kind::Element: break;
        }
        const QString& name = n->localName();
        if (isDropped(name)) return;
        if (name == QLatin1String("input")) return field(n);
        // Before hand-in, a textarea prints the text the page put inside it and a select prints an
        // empty box.
        if (name == QLatin1String("textarea")) return box(handedIn_ ? n->value() : n->innerText());
        if (name == QLatin1String("select")) return box(handedIn_ ? n->value() : QString());
        out += QLatin1Char('<') + name;
        // Values are escaped and quoted; names are written as they stand.
        for (const auto& [key, value] : n->attributes())
            if (keepsAttribute(key)) out += QLatin1Char(' ') + key + QStringLiteral("=\"") + value.toHtmlEscaped() + QLatin1Char('"');
        out += QLatin1Char('>');
        if (isVoid(name)) return;
        children(n, atEnd);
        out += QStringLiteral("</") + name + QLatin1Char('>');
    }

    // The page's hint about the Tab key means nothing on paper.
    static bool isKeyboardHint(const dom::Node* n)
    {
        // A text node is skipped only when its trimmed text equals the hint with its br tags
        // removed.
        static const QString hint = QString(page::kTabHint).remove(QStringLiteral("<br>"));
        return n->data().trimmed() == hint;
    }

    static bool printsNothing(const dom::Node* n)
    {
        switch (n->kind()) {
        case dom::Node::Kind::Comment: return true;
        case dom::Node::Kind::Text: return n->data().trimmed().isEmpty();
        case dom::Node::Kind::Element: break;
        }
        const QString& name = n->localName();
        if (name == QLatin1String("br") || isDropped(name)) return true;
        // An input prints something only when it becomes a box or a tick mark.
        return name == QLatin1String("input") && !isBox(n) && !isTick(n);
    }

    static bool isTick(const dom::Node* n)
    {
        const QString type = n->attribute(QStringLiteral("type")).toLower();
        return type == QLatin1String("radio") || type == QLatin1String("checkbox");
    }

    static bool isBox(const dom::Node* n)
    {
        const QString type = n->attribute(QStringLiteral("type")).toLower();
        // An input with no type is a text field in HTML, so an empty type also gives a box.
        return type.isEmpty() || type == QLatin1String("text") || type == QLatin1String("number");
    }

    void field(const dom::Node* n)
    {
        if (isTick(n)) {
            // Before hand-in, a tick shows only the page's checked attribute, not what the child
            // clicked.
            const bool ticked = handedIn_ ? n->checked() : n->hasAttribute(QStringLiteral("checked"));
            out += ticked ? QStringLiteral("●") : QStringLiteral("○");
            return;
        }
        if (isBox(n)) box(handedIn_ ? n->value() : n->attribute(QStringLiteral("value")));
        // Buttons, hidden fields and the rest have no place on paper.
    }

    void box(const QString& text)
    {
        // Eight no-break spaces keep writing room in an empty box; the box style adds the border
        // and minimum width.
        out += QStringLiteral("<u class=box>") + (text.isEmpty() ? QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;")
                                                                   : text.toHtmlEscaped())
             + QStringLiteral("</u>");
    }

    bool handedIn_;
    ProblemList list_;
};

} // namespace

QString WorksheetHtml(const dom::Node* body, const WorksheetTitle& title, bool handedIn)
{
    // title.kind titles the document and, when not empty, heads it too; all title text is escaped.
    QString html = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>") + title.kind.toHtmlEscaped()
                 + QStringLiteral("</title><style>") + kStyle + QStringLiteral("</style></head><body>");
    if (!title.kind.isEmpty()) html += QStringLiteral("<h1>") + title.kind.toHtmlEscaped() + QStringLiteral("</h1>");
    if (!title.group.isEmpty()) html += QStringLiteral("<p class=group>") + title.group.toHtmlEscaped() + QStringLiteral("</p>");
    // The pupil style fixes each underline at 10em, so the sixteen spaces only keep the line from
    // being empty.
    html += QStringLiteral("<p class=pupil>姓名：<u>") + QStringLiteral("&nbsp;").repeated(16) + QStringLiteral("</u>&nbsp;&nbsp;&nbsp;&nbsp;日期：<u>") + QStringLiteral("&nbsp;").repeated(16) + QStringLiteral("</u></p>");
    if (body) {
        Writer w(body, handedIn);
        // atEnd is true for body: only closing tags follow it.
        w.children(body, true);
        html += w.out;
    }
    return html + QStringLiteral("</body></html>");
}

} // namespace printing
