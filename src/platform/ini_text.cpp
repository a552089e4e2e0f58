#include "platform/ini_text.h"

#include <QStringDecoder>

namespace {

bool iniKeyPlain(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_' || c == u'.';
}

int hexValue(char16_t c)
{
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

QByteArray hexOf(uint v, int width)
{
    return QByteArray::number(v, 16).toUpper().rightJustified(width, '0');
}

QString trimmedSpaces(const QString& s) { return s.trimmed(); }

// UTF-8 with a leading byte-order mark kept: it belongs to the value.
QString fromUtf8(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return utf8.decode(bytes);
}

} // namespace

QByteArray IniText::escapedKey(const QString& key)
{
    QByteArray out;
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == u'/') out += '\\';
        else if (iniKeyPlain(c)) out += char(c);
        else if (c <= 0xFF) out += '%' + hexOf(c, 2);
        else out += "%U" + hexOf(c, 4);
    }
    return out;
}

QString IniText::unescapedKey(const QByteArray& key)
{
    const QString s = fromUtf8(key);
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'\\') {
            out += u'/';
        } else if (c == u'%' && i + 1 < s.size()) {
            const bool wide = s[i + 1] == u'U';
            const qsizetype from = i + (wide ? 2 : 1), width = wide ? 4 : 2;
            uint v = 0;
            bool ok = from + width <= s.size();
            for (qsizetype k = 0; ok && k < width; ++k) {
                const int h = hexValue(s[from + k].unicode());
                ok = h >= 0;
                v = v * 16 + uint(std::max(h, 0));
            }
            if (ok) {
                out += QChar(char16_t(v));
                i = from + width - 1;
            } else {
                out += c;
            }
        } else {
            out += c;
        }
    }
    return out;
}

QByteArray IniText::escapedValue(const QString& value)
{
    // A value that starts with "@" would be read as a typed value: it is doubled.
    const QString s = value.startsWith(u'@') ? QStringLiteral("@") + value : value;
    QByteArray out;
    bool needsQuotes = false;
    bool escapeNextIfHex = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c == u';' || c == u',' || c == u'=') needsQuotes = true;
        if (escapeNextIfHex && hexValue(c) >= 0) {
            out += "\\x" + hexOf(c, 1).toLower();
            continue;
        }
        escapeNextIfHex = false;
        switch (c) {
        case 0: out += "\\0"; escapeNextIfHex = true; break;
        case u'\a': out += "\\a"; break;
        case u'\b': out += "\\b"; break;
        case u'\f': out += "\\f"; break;
        case u'\n': out += "\\n"; break;
        case u'\r': out += "\\r"; break;
        case u'\t': out += "\\t"; break;
        case u'\v': out += "\\v"; break;
        case u'"':
        case u'\\': out += '\\'; out += char(c); break;
        default:
            // A byte-order mark would be dropped as the text is decoded.
            if (c <= 0x1F || c == 0xFEFF) {
                out += "\\x" + hexOf(c, 1).toLower();
                escapeNextIfHex = true;
            } else if (QChar::isHighSurrogate(c) && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
                out += s.mid(i, 2).toUtf8();
                ++i;
            } else {
                out += QString(QChar(c)).toUtf8();
            }
        }
    }
    if (needsQuotes || out.startsWith(' ') || out.endsWith(' ')) out = '"' + out + '"';
    return out;
}

QString IniText::unescapedValue(const QByteArray& raw)
{
    const QString s = fromUtf8(raw);
    QStringList parts;
    QString current;
    qsizetype keep = 0; // length of current up to its last character that is not a trailing blank
    bool inQuotes = false;
    const auto append = [&](QChar c, bool significant) {
        if (!significant && current.isEmpty()) return; // leading blanks
        current += c;
        if (significant) keep = current.size();
    };
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (!inQuotes && c == u';') break;
        if (c == u'"') {
            inQuotes = !inQuotes;
            keep = current.size();
            continue;
        }
        if (!inQuotes && c == u',') {
            parts << current.left(keep);
            current.clear();
            keep = 0;
            continue;
        }
        if (c == u'\\' && i + 1 < s.size()) {
            const QChar e = s[++i];
            switch (e.unicode()) {
            case u'a': append(u'\a', true); break;
            case u'b': append(u'\b', true); break;
            case u'f': append(u'\f', true); break;
            case u'n': append(u'\n', true); break;
            case u'r': append(u'\r', true); break;
            case u't': append(u'\t', true); break;
            case u'v': append(u'\v', true); break;
            case u'x': {
                uint v = 0;
                while (i + 1 < s.size() && hexValue(s[i + 1].unicode()) >= 0) v = v * 16 + uint(hexValue(s[++i].unicode()));
                append(QChar(char16_t(v)), true);
                break;
            }
            case u'0': case u'1': case u'2': case u'3': case u'4': case u'5': case u'6': case u'7': {
                uint v = uint(e.unicode() - u'0');
                while (i + 1 < s.size() && s[i + 1] >= u'0' && s[i + 1] <= u'7') v = v * 8 + uint(s[++i].unicode() - u'0');
                append(QChar(char16_t(v)), true);
                break;
            }
            default: append(e, true);
            }
            continue;
        }
        append(c, inQuotes || (c != u' ' && c != u'\t'));
    }
    parts << current.left(keep);
    // A list of several values has no one text.
    if (parts.size() != 1) return QString();
    QString v = parts.first();
    if (v.startsWith(QStringLiteral("@@"))) return v.mid(1);
    if (v == QStringLiteral("@Invalid()")) return QString();
    return v;
}

void IniText::parse(const QByteArray& bytes)
{
    sections_.clear();
    QByteArray text = bytes;
    if (text.startsWith("\xEF\xBB\xBF")) text.remove(0, 3);
    Section* current = nullptr;
    const auto sectionNamed = [this](const QString& name) {
        if (Section* s = section(name)) return s;
        sections_.push_back(Section{name, {}});
        return &sections_.back();
    };
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r')) line.chop(1);
        const QByteArray t = line.trimmed();
        if (t.isEmpty() || t.startsWith(';') || t.startsWith('#')) continue;
        if (t.startsWith('[')) {
            const qsizetype close = t.indexOf(']');
            QString name = unescapedKey(t.mid(1, (close < 0 ? t.size() : close) - 1).trimmed());
            if (name.compare(QStringLiteral("general"), Qt::CaseInsensitive) == 0) name.clear();
            else if (name.compare(QStringLiteral("%general"), Qt::CaseInsensitive) == 0) name = QStringLiteral("General");
            current = sectionNamed(name);
            continue;
        }
        const qsizetype eq = t.indexOf('=');
        if (eq < 0) continue;
        const QString key = trimmedSpaces(unescapedKey(t.left(eq).trimmed()));
        if (key.isEmpty()) continue;
        if (!current) current = sectionNamed(QString());
        const QByteArray raw = t.mid(eq + 1).trimmed();
        current->put(Entry{key, unescapedValue(raw), raw});
    }
}

QByteArray IniText::text() const
{
    QByteArray out;
    bool first = true;
    for (const Section& s : sections_) {
        if (s.entries.empty()) continue;
        if (!first) out += '\n';
        first = false;
        QByteArray name = escapedKey(s.name);
        if (name.isEmpty()) name = "General";
        else if (name.compare("general", Qt::CaseInsensitive) == 0) name = "%General";
        out += '[' + name + "]\n";
        for (const Entry& e : s.entries) out += escapedKey(e.key) + '=' + e.raw + '\n';
    }
    return out;
}

std::optional<QString> IniText::value(const QString& sectionName, const QString& key) const
{
    if (const Section* s = section(sectionName))
        if (const Entry* e = s->find(key)) return e->value;
    return std::nullopt;
}

void IniText::setValue(const QString& sectionName, const QString& key, const QString& value)
{
    Section* s = section(sectionName);
    if (!s) {
        sections_.push_back(Section{sectionName, {}});
        s = &sections_.back();
    }
    s->put(Entry{key, value, escapedValue(value)});
}

QStringList IniText::keys(const QString& sectionName) const
{
    QStringList out;
    if (const Section* s = section(sectionName))
        for (const Entry& e : s->entries) out << e.key;
    return out;
}

IniText::Entry* IniText::Section::find(const QString& key)
{
    const auto it = at.constFind(key);
    return it == at.constEnd() ? nullptr : &entries[*it];
}

const IniText::Entry* IniText::Section::find(const QString& key) const
{
    const auto it = at.constFind(key);
    return it == at.constEnd() ? nullptr : &entries[*it];
}

// A key read or set again replaces its value in place.
void IniText::Section::put(Entry e)
{
    if (Entry* old = find(e.key)) {
        *old = std::move(e);
        return;
    }
    at.insert(e.key, entries.size());
    entries.push_back(std::move(e));
}

IniText::Section* IniText::section(const QString& name)
{
    for (Section& s : sections_)
        if (s.name == name) return &s;
    return nullptr;
}

const IniText::Section* IniText::section(const QString& name) const
{
    for (const Section& s : sections_)
        if (s.name == name) return &s;
    return nullptr;
}
