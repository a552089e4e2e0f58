/*
 * Switches a page of problems between one and two columns by rewriting its HTML. toTwoColumns
 * wraps the container's runs in one columns div and each run in a problem div. toOneColumn puts
 * the children of each problem div back where the columns div stood. Both serialize with current
 * values and reassign through setInnerHTML, so what was typed and ticked survives the rebuild.
 * WithoutColumns does the same unwrapping on a markup string and leaves the tree alone.
 */
#include "printing/two_columns.h"

#include "dom/node.h"
#include "printing/problem_list.h"

namespace printing {
namespace {

// The blocks 两列 adds, recognised again by their class when it is switched off.
const QString kColumnsClass = QStringLiteral("two-columns");
const QString kColumnsOpen = QStringLiteral("<div class=two-columns style=\"column-count:2;column-gap:3em\">");
const QString kProblemOpen = QStringLiteral("<div class=problem style=\"break-inside:avoid\">");

// currentValues writes the fields' present values and ticks, not just the page's initial
// attributes.
const dom::SerializeOptions kTyped{.stampIds = false, .currentValues = true};

QString html(const dom::Node* n) { return n->outerHTML(kTyped); }

dom::Node* columnsBlock(dom::Node* n)
{
    // An exact class match, so only the block this file writes is recognised.
    if (n->isElement() && n->attribute(QStringLiteral("class")) == kColumnsClass) return n;
    for (const auto& c : n->children())
        if (dom::Node* hit = columnsBlock(c.get())) return hit;
    return nullptr;
}

// The columns block's place is taken by the problems it held, unwrapped.
bool toOneColumn(dom::Node* body)
{
    dom::Node* block = columnsBlock(body);
    // Already in one column: nothing is changed, and the result says whether the page holds a
    // list.
    if (!block) return FindProblemList(body).container != nullptr;
    dom::Node* parent = block->parent();
    QString out;
    // The whole parent is rewritten. Its other children are copied as they are, and the block is
    // replaced by the children of each problem div. The block's non-element children, such as
    // blanks between divs, are kept as they are.
    for (const auto& c : parent->children()) {
        if (c.get() != block) {
            out += html(c.get());
            continue;
        }
        for (const auto& problem : block->children()) {
            if (!problem->isElement()) {
                out += html(problem.get());
                continue;
            }
            for (const auto& part : problem->children()) out += html(part.get());
        }
    }
    parent->setInnerHTML(out);
    return true;
}

bool toTwoColumns(dom::Node* body)
{
    // Already in two columns: nothing to do.
    if (columnsBlock(body)) return true;
    const ProblemList list = FindProblemList(body);
    if (!list.container) return false;
    const auto& kids = list.container->children();
    QString out;
    // Children before the first run stay above the columns, and those from the last run's end on
    // follow after them.
    for (std::size_t i = 0; i < list.problems.front().first; ++i) out += html(kids[i].get());
    out += kColumnsOpen;
    for (const ProblemRun& p : list.problems) {
        out += kProblemOpen;
        for (std::size_t i = p.first; i < p.end; ++i) out += html(kids[i].get());
        out += QStringLiteral("</div>");
    }
    out += QStringLiteral("</div>");
    for (std::size_t i = list.problems.back().end; i < kids.size(); ++i) out += html(kids[i].get());
    list.container->setInnerHTML(out);
    return true;
}

} // namespace

QString WithoutColumns(const dom::Node* body, QString markup, const dom::SerializeOptions& options)
{
    dom::Node* block = body ? columnsBlock(const_cast<dom::Node*>(body)) : nullptr;
    if (!block) return markup;
    QString held;
    for (const auto& problem : block->children()) {
        if (!problem->isElement()) {
            held += problem->outerHTML(options);
            continue;
        }
        for (const auto& part : problem->children()) held += part->outerHTML(options);
    }
    const QString whole = block->outerHTML(options);
    // The block is found by its own serialization in markup; if that text is not found, markup
    // comes back unchanged.
    const qsizetype at = markup.indexOf(whole);
    if (at >= 0) markup.replace(at, whole.size(), held);
    return markup;
}

bool SetTwoColumns(dom::Node* body, bool on)
{
    if (!body) return false;
    return on ? toTwoColumns(body) : toOneColumn(body);
}

} // namespace printing
