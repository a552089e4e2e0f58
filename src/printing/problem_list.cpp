/*
 * Finds a page's numbered problems. It walks the tree for text nodes opening 第1题, 第2题 and so on,
 * and takes their deepest shared ancestor as the container. Each opening is then mapped to the
 * container child that holds it. Those indices must strictly rise, and each run ends where the
 * next one begins. The last run stops before the first child holding a button, less the blanks
 * leading to it. A failed check anywhere gives an empty list.
 */
#include "printing/problem_list.h"

#include "dom/node.h"

#include <QString>
#include <QStringList>
#include <algorithm>

namespace printing {
namespace {

QString opening(long n) { return QStringLiteral("第") + QString::number(n) + QStringLiteral("题"); }

// Blanks and no-break spaces before a problem's number do not count.
bool opensProblem(const dom::Node* n, long number)
{
    if (n->kind() != dom::Node::Kind::Text) return false;
    const QString& text = n->data();
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace()) ++i;
    return QStringView(text).mid(i).startsWith(opening(number));
}

void collectOpenings(dom::Node* n, std::vector<dom::Node*>& out)
{
    // The number sought is one past the count found so far, so after 第1题 only 第2题 can match; a
    // skipped number stops all later matches. A node is tested before its children, so openings
    // are found in document order.
    if (opensProblem(n, static_cast<long>(out.size()) + 1)) out.push_back(n);
    for (const auto& c : n->children()) collectOpenings(c.get(), out);
}

std::vector<dom::Node*> ancestry(dom::Node* n)
{
    std::vector<dom::Node*> chain;
    // Climbs to the root and reverses, so chain[0] is the root and the node itself comes last.
    for (; n; n = n->parent()) chain.push_back(n);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

bool isButton(const dom::Node* n)
{
    if (!n->isElement()) return false;
    if (n->localName() == QLatin1String("button")) return true;
    if (n->localName() != QLatin1String("input")) return false;
    const QString type = n->attribute(QStringLiteral("type")).toLower();
    return type == QLatin1String("button") || type == QLatin1String("submit") || type == QLatin1String("reset");
}

bool holdsButton(const dom::Node* n)
{
    if (isButton(n)) return true;
    return std::any_of(n->children().begin(), n->children().end(), [](const auto& c) { return holdsButton(c.get()); });
}

bool isBlank(const dom::Node* n)
{
    return n->kind() == dom::Node::Kind::Text && n->data().trimmed().isEmpty();
}

// Children of these cannot be wrapped in a block of their own.
bool isTablePart(const dom::Node* n)
{
    static const QStringList parts{QStringLiteral("table"), QStringLiteral("thead"), QStringLiteral("tbody"),
                                   QStringLiteral("tfoot"), QStringLiteral("tr"), QStringLiteral("select")};
    return parts.contains(n->localName());
}

} // namespace

ProblemList FindProblemList(dom::Node* root)
{
    if (!root) return {};
    std::vector<dom::Node*> openings;
    collectOpenings(root, openings);
    if (openings.size() < 2) return {};

    // The deepest element holding every opening.
    std::vector<dom::Node*> common = ancestry(openings.front());
    for (dom::Node* o : openings) {
        const std::vector<dom::Node*> chain = ancestry(o);
        std::size_t k = 0;
        while (k < common.size() && k < chain.size() && common[k] == chain[k]) ++k;
        common.resize(k);
    }
    if (common.empty()) return {};
    dom::Node* container = common.back();
    // Wrapping runs in blocks is not possible for these, so the page counts as no list.
    if (!container->isElement() || isTablePart(container)) return {};

    // The container's child that holds each opening; each must hold one only.
    const auto& kids = container->children();
    auto indexOf = [&](dom::Node* n) -> std::size_t {
        while (n->parent() != container) n = n->parent();
        for (std::size_t i = 0; i < kids.size(); ++i)
            if (kids[i].get() == n) return i;
        return kids.size();
    };
    ProblemList list;
    list.container = container;
    for (dom::Node* o : openings) {
        const std::size_t at = indexOf(o);
        // Two openings in one child, or one opening lying in an earlier child than the one before
        // it, give an empty list.
        if (!list.problems.empty() && at <= list.problems.back().first) return {};
        list.problems.push_back({at, kids.size()});
    }
    // For example, problems opening at children 1, 4 and 7 give runs [1,4) and [4,7); the last
    // run's end is settled below.
    for (std::size_t k = 0; k + 1 < list.problems.size(); ++k) list.problems[k].end = list.problems[k + 1].first;
    // The last problem ends before the page's button and the blanks that lead to it.
    ProblemRun& last = list.problems.back();
    std::size_t end = last.first + 1;
    while (end < kids.size() && !holdsButton(kids[end].get())) ++end;
    if (end < kids.size())
        while (end > last.first + 1 && isBlank(kids[end - 1].get())) --end;
    last.end = end;
    return list;
}

} // namespace printing
