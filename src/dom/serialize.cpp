/*
 * Writes a DOM subtree back out as HTML text. writeOuter emits a node's own markup and calls
 * writeInner for its children, and writeInner calls writeOuter on each child, so the two recurse
 * through the tree. With currentValues set, a form control's live state (its typed value, checked
 * state or selected state) takes the place of its stored attributes. With stampIds set, an element
 * with a positive id gets an extra attribute carrying that id. Text is escaped unless its parent
 * holds raw text.
 */
#include "dom/node.h"

#include <charconv>

namespace dom {
namespace {

// Element names are short; a length check first keeps these scans cheap for the
// thousands of elements of a long list.
template <std::size_t N>
bool oneOf(const QString& name, const char16_t* const (&names)[N])
{
    for (const char16_t* n : names)
        if (name == QStringView(n)) return true;
    return false;
}

bool isVoid(const QString& name)
{
    static const char16_t* const names[] = {u"br", u"area", u"base", u"basefont", u"bgsound", u"col", u"embed", u"frame", u"hr",
                                            u"img", u"input", u"keygen", u"link", u"meta", u"param", u"source", u"track", u"wbr"};
    // "basefont" is the longest name here at 8 characters, so a longer name skips the scan.
    return name.size() <= 8 && oneOf(name, names);
}

// Text inside these is written as it stands.
bool holdsRawText(const Node* n)
{
    static const char16_t* const names[] = {u"script", u"style", u"xmp", u"iframe", u"noembed", u"noframes", u"plaintext"};
    // "xmp" is the shortest name here at 3 characters; a null parent holds no raw text.
    return n && n->localName().size() >= 3 && oneOf(n->localName(), names);
}

// The parser drops a newline right after these start tags, so one that belongs to
// the content needs another in front of it.
bool dropsLeadingNewline(const QString& name)
{
    return name == u"pre" || name == u"textarea" || name == u"listing";
}

void appendEscaped(QString& out, const QString& s, bool inAttribute)
{
    // start marks the first character not yet copied, so plain runs are appended whole and an
    // entity is spliced in at each special character. For example, in text "a<b" becomes "a&lt;b".
    qsizetype start = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        QLatin1String entity;
        switch (s[i].unicode()) {
        case u'&': entity = QLatin1String("&amp;"); break;
        case 0x00A0: entity = QLatin1String("&nbsp;"); break;
        case u'"': if (!inAttribute) continue; entity = QLatin1String("&quot;"); break;
        case u'<': if (inAttribute) continue; entity = QLatin1String("&lt;"); break;
        case u'>': if (inAttribute) continue; entity = QLatin1String("&gt;"); break;
        default: continue;
        }
        out.append(QStringView(s).mid(start, i - start));
        out.append(entity);
        start = i + 1;
    }
    // This copies the tail after the last entity, or all of s when nothing was escaped.
    out.append(QStringView(s).mid(start));
}

void appendAttribute(QString& out, const QString& name, const QString& value)
{
    out += u' ';
    out += name;
    out += u"=\"";
    appendEscaped(out, value, true);
    out += u'"';
}

} // namespace

void Node::writeOuter(QString& out, const SerializeOptions& o) const
{
    if (kind_ == Kind::Text) {
        if (holdsRawText(parent_))
            out += data_;
        else
            appendEscaped(out, data_, false);
        return;
    }
    if (kind_ == Kind::Comment) {
        out += u"<!--";
        out += data_;
        out += u"-->";
        return;
    }

    const bool isInput = name_ == u"input";
    // The live value sits in rare_->value, which is read only when valueDirty_ is set.
    const bool valueOverride = o.currentValues && isInput && valueDirty_;
    bool checkOverride = false;
    if (o.currentValues && isInput) {
        const QString type = attribute(QStringLiteral("type"));
        checkOverride = type.compare(u"checkbox", Qt::CaseInsensitive) == 0 || type.compare(u"radio", Qt::CaseInsensitive) == 0;
    }
    // A list's pick is written as "selected" on its option, which a browser shows.
    const bool selectOverride = o.currentValues && checkedDirty_ && name_ == u"option";
    if (selectOverride) checkOverride = true;
    // An option takes its live state from optionSelected(), and a checkbox or radio from
    // checked(). The stored attribute of that name is kept or dropped by this value.
    const bool isChecked = checkOverride && (selectOverride ? optionSelected() : checked());
    static const QString kChecked = QStringLiteral("checked"), kSelected = QStringLiteral("selected");
    const QString& checkedName = selectOverride ? kSelected : kChecked;

    out += u'<';
    out += name_;
    bool valueWritten = false;
    bool checkedWritten = false;
    // Attributes keep their stored order. An overridden one is written in its place, and a flag
    // notes it so the fallback below doesn't add it a second time.
    for (const auto& [key, val] : attrs_) {
        if (valueOverride && key == u"value") {
            appendAttribute(out, key, rare_->value);
            valueWritten = true;
        } else if (checkOverride && key == checkedName) {
            if (isChecked)
                appendAttribute(out, key, val);
            checkedWritten = true;
        } else {
            appendAttribute(out, key, val);
        }
    }
    if (valueOverride && !valueWritten)
        appendAttribute(out, QStringLiteral("value"), rare_->value);
    // A live checked or selected state with no such stored attribute is added as a bare attribute
    // with an empty value.
    if (isChecked && !checkedWritten)
        appendAttribute(out, checkedName, {});
    // The id is written in decimal; an id of 0 or less gets no stamp.
    if (o.stampIds && id_ > 0) {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, id_).ptr;
        out += u' ';
        out += kIdAttribute;
        out += u"=\"";
        out += QLatin1StringView(digits, end - digits);
        out += u'"';
    }
    out += u'>';
    // Void elements have no content and no end tag.
    if (isVoid(name_))
        return;
    writeInner(out, o);
    out += u"</";
    out += name_;
    out += u'>';
}

void Node::writeInner(QString& out, const SerializeOptions& o) const
{
    // A changed textarea writes its live value in place of its children. A value beginning "\n"
    // gets a second newline so that reparsing keeps the first one.
    if (o.currentValues && valueDirty_ && name_ == u"textarea") {
        if (rare_->value.startsWith(u'\n'))
            out += u'\n';
        appendEscaped(out, rare_->value, false);
        return;
    }
    // For example, a <pre> whose text starts "\nx" is written as "\n\nx".
    if (!children_.empty() && dropsLeadingNewline(name_) && children_.front()->kind_ == Kind::Text
        && children_.front()->data_.startsWith(u'\n'))
        out += u'\n';
    for (const auto& c : children_)
        c->writeOuter(out, o);
}

QString Node::outerHTML(const SerializeOptions& o) const
{
    QString out;
    writeOuter(out, o);
    return out;
}

QString Node::innerHTML(const SerializeOptions& o) const
{
    QString out;
    writeInner(out, o);
    return out;
}

QString Document::serialize(const SerializeOptions& o) const
{
    return root_->outerHTML(o);
}

} // namespace dom
