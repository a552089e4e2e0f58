#include "print_marks.h"

#include "dom/node.h"
#include "script_runner.h"

namespace {

QString textOf(const dom::Node& n) { return n.isElement() ? n.innerText() : n.data(); }

// The text behind n: its next sibling when that is text, or for finish every later sibling.
QString behind(const dom::Node& n, bool all)
{
    const dom::Node* parent = n.parent();
    if (!parent) return QString();
    const auto& siblings = parent->children();
    QString text;
    bool after = false;
    for (const auto& s : siblings) {
        if (after) {
            if (!all && s->isElement()) break;
            text += textOf(*s);
            if (!all) break;
        }
        after = after || s.get() == &n;
    }
    return text;
}

void walk(const dom::Node& n, QString& out)
{
    if (n.isElement()) {
        const QString name = n.nameAttr();
        const bool finish = name == QLatin1String("finish");
        if (finish || name.startsWith(QLatin1String("answer")))
            out += name + QLatin1Char('\t') + OneLine(n.value()) + QLatin1Char('\t') + OneLine(behind(n, finish)) + QLatin1Char('\n');
    }
    for (const auto& c : n.children()) walk(*c, out);
}

} // namespace

QString MarksReport(const dom::Document& doc)
{
    QString out;
    if (const dom::Node* body = doc.body()) walk(*body, out);
    return out;
}
