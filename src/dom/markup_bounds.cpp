/*
 * Trims markup as bytes, before the real parser sees it, to a nesting depth and a number of parts,
 * without building a tree. Scanner offers lower-case lookahead and tag extents; BoundMarkup jumps
 * from one '<' to the next, keeps a stack of the names it takes to be open and counts parts as it
 * goes. Output is built only once something must change: a close tag ahead of a too-deep element,
 * or a cut where the count passes the bound.
 */
#include "dom/markup_bounds.h"

#include "dom/dom_log.h"

#include <QByteArrayView>
#include <vector>

namespace dom {
namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

template <std::size_t N>
bool oneOf(QByteArrayView name, const char* const (&names)[N])
{
    for (const char* n : names)
        if (name == QByteArrayView(n)) return true;
    return false;
}

// Elements that never hold children, and those the parser closes by itself at
// the next sibling: neither adds to the depth.
bool addsNoDepth(QByteArrayView name)
{
    static const char* const names[] = {
        "area", "base", "basefont", "bgsound", "br", "col", "embed", "frame", "hr", "img", "input", "keygen", "link", "meta",
        "param", "source", "track", "wbr", "p", "li", "dt", "dd", "tr", "td", "th", "option", "optgroup", "tbody", "thead",
        "tfoot", "colgroup", "caption", "rb", "rt", "rtc", "rp", "html", "head", "body"};
    // The length check skips the list for names longer than any entry.
    return name.size() <= 8 && oneOf(name, names);
}

// Elements whose content is text up to their end tag.
bool holdsRawText(QByteArrayView name)
{
    static const char* const names[] = {"script", "style", "textarea", "title", "xmp", "iframe", "noembed", "noframes"};
    return name.size() >= 3 && name.size() <= 8 && oneOf(name, names);
}

class Scanner {
public:
    // lower_ has the same length as the input, so indices found in it address the input too; s_ is
    // a reference, so the input must outlive the scanner.
    explicit Scanner(const QByteArray& html) : s_(html), lower_(html.toLower()) {}

    qsizetype size() const { return s_.size(); }
    char at(qsizetype i) const { return i < s_.size() ? lower_[i] : '\0'; }
    // A missing target counts as the end of input; callers add the target's length, land past the
    // end, and the scan stops.
    qsizetype find(const char* what, qsizetype from) const
    {
        const qsizetype k = lower_.indexOf(what, from);
        return k < 0 ? s_.size() : k;
    }
    // A view into the scanner's lower-case copy, which outlives the scan.
    QByteArrayView nameAt(qsizetype i) const
    {
        qsizetype e = i;
        while (e < s_.size() && (isLetter(lower_[e]) || (lower_[e] >= '0' && lower_[e] <= '9') || lower_[e] == '-' || lower_[e] == ':'))
            ++e;
        return QByteArrayView(lower_).sliced(i, e - i);
    }
    struct Tag {
        qsizetype end;  // just past its '>'
        int attributes;
    };
    // The rest of the tag whose name ends at i; quoted values may hold '>'.
    Tag tagFrom(qsizetype i) const
    {
        int attributes = 0;
        bool between = true;
        for (; i < s_.size(); ++i) {
            const char c = lower_[i];
            if (c == '>') return {i + 1, attributes};
            if (isSpace(c) || c == '/') {
                between = true;
            } else if (c == '=') {
                qsizetype v = i + 1;
                while (v < s_.size() && isSpace(lower_[v])) ++v;
                if (v < s_.size() && (lower_[v] == '"' || lower_[v] == '\'')) {
                    const qsizetype close = lower_.indexOf(lower_[v], v + 1);
                    if (close < 0) break;
                    i = close;
                } else {
                    while (v < s_.size() && !isSpace(lower_[v]) && lower_[v] != '>') ++v;
                    i = v - 1;
                }
                between = false;
            } else if (between) {
                ++attributes;
                between = false;
            }
        }
        return {s_.size(), attributes};
    }

private:
    const QByteArray& s_;
    const QByteArray lower_;
};

} // namespace

QByteArray BoundMarkup(const QByteArray& utf8, int startDepth, MarkupBounds bounds)
{
    const Scanner sc(utf8);
    QByteArray out;
    qsizetype copied = 0; // utf8 before this index is in out (once anything changed)
    bool changed = false;
    auto copyUpTo = [&](qsizetype end) {
        out.append(utf8.constData() + copied, end - copied);
        copied = end;
        changed = true;
    };
    std::vector<QByteArrayView> open; // the elements the parser will hold open, as far as a scan can tell
    qsizetype parts = 0;
    // Counts parts up to the next '<' from i: the run of text there, if any.
    auto textFrom = [&](qsizetype i) {
        if (i < utf8.size() && utf8[i] != '<') ++parts;
    };
    // A leading run of text is one part.
    textFrom(0);
    qsizetype i = 0;
    while ((i = utf8.indexOf('<', i)) >= 0) {
        const char c = sc.at(i + 1);
        qsizetype next;
        if (c == '!') {
            // A comment ends after -->, a doctype or other <! construct at the next '>'; each is
            // one part.
            next = utf8.mid(i, 4) == "<!--" ? sc.find("-->", i + 4) + 3 : sc.find(">", i + 2) + 1;
            ++parts;
        } else if (c == '?') {
            next = sc.find(">", i + 2) + 1;
            ++parts;
        } else if (c == '/') {
            if (isLetter(sc.at(i + 2))) {
                const QByteArrayView name = sc.nameAt(i + 2);
                // Pops back to and including the latest open element of that name; an unmatched
                // end tag leaves the stack alone. End tags add no parts.
                for (auto k = open.size(); k > 0; --k) {
                    if (open[k - 1] != name) continue;
                    open.resize(k - 1);
                    break;
                }
            }
            next = sc.find(">", i + 2) + 1;
        } else if (!isLetter(c)) {
            ++i; // a '<' in the text
            continue;
        } else {
            const QByteArrayView name = sc.nameAt(i + 1);
            const Scanner::Tag tag = sc.tagFrom(i + 1 + name.size());
            parts += 1 + tag.attributes;
            // Stops before this tag, so the cut never falls inside a tag.
            if (parts > bounds.maxParts) break;
            const bool selfClosing = tag.end >= 2 && sc.at(tag.end - 2) == '/';
            if (!selfClosing && !addsNoDepth(name)) {
                // Example: startDepth 1, maxDepth 3, two divs open: 1 + 2 reaches 3, so </div> is
                // written ahead of the third div, which then opens where the closed one stood. The
                // closing name comes from the lower-case copy.
                if (startDepth + int(open.size()) >= bounds.maxDepth && !open.empty()) {
                    copyUpTo(i);
                    out += "</";
                    out += open.back();
                    out += '>';
                    open.pop_back();
                }
                open.push_back(name);
            }
            next = tag.end;
            // The content runs to "</" and the name and counts as one part, so tags inside a
            // script are neither counted nor nested.
            if (holdsRawText(name)) {
                next = sc.find(("</" + name.toByteArray()).constData(), tag.end);
                ++parts;
            }
        }
        if (parts > bounds.maxParts) break;
        textFrom(next);
        i = next;
    }
    if (parts > bounds.maxParts) {
        copyUpTo(i); // the rest is left out
        // Moving copied to the end keeps the final copy from adding anything after the cut.
        copied = utf8.size();
        qCWarning(lcDom, "a page of %lld bytes is cut after %d parts; the rest (%lld bytes) is left out",
                  static_cast<long long>(utf8.size()), bounds.maxParts, static_cast<long long>(utf8.size() - i));
    }
    // Nothing changed: the input comes back as it is.
    if (!changed) return utf8;
    copyUpTo(utf8.size());
    return out;
}

} // namespace dom
