#include "shell/labelled_control.h"

#include "dom/node.h"

namespace {
const dom::Node* firstInput(const dom::Node& n)
{
    for (const auto& c : n.children()) {
        if (!c->isElement()) continue;
        if (c->localName() == QLatin1String("input")) return c.get();
        if (const dom::Node* inner = firstInput(*c)) return inner;
    }
    return nullptr;
}
} // namespace

const dom::Node* LabelledControl(const dom::Node* target)
{
    const dom::Node* label = target;
    while (label && !(label->isElement() && label->localName() == QLatin1String("label"))) label = label->parent();
    if (!label) return target;
    const QString id = label->attribute(QStringLiteral("for"));
    if (!id.isEmpty()) {
        if (const dom::Document* doc = label->document())
            for (const dom::Node* n : doc->all(id))
                if (n->attribute(QStringLiteral("id")) == id) return n;
        return target;
    }
    const dom::Node* inside = firstInput(*label);
    return inside ? inside : target;
}
