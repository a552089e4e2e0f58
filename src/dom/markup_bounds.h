#pragma once
// Keeps markup within what the parser handles in bounded time and memory: the
// parser's cost grows with the square of the nesting depth and with every tag.
#include <QByteArray>

namespace dom {

struct MarkupBounds {
    int maxDepth;
    int maxParts; // tags, attributes, comments and runs of text
};

// The markup with elements that would nest deeper than maxDepth (counted from
// startDepth) closed first, so that they become siblings, and cut before the
// part that passes maxParts. Markup within both bounds comes back unchanged.
QByteArray BoundMarkup(const QByteArray& utf8, int startDepth, MarkupBounds bounds);

} // namespace dom
