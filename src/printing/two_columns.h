#pragma once
// The 两列 layout of a page of problems: the problems flow down a first column, then a
// second, each kept whole; the page's order (and so the Tab order) stays as it was.
#include <QString>

namespace dom { class Node; struct SerializeOptions; }

namespace printing {

// Lays out the list of problems below body in two columns, or back in one. Typed answers
// and ticks stay. False when body holds no list of problems (nothing is changed then).
bool SetTwoColumns(dom::Node* body, bool on);

// markup, written from body with options, as in one column: the blocks 两列 added give
// way to what they hold, so a record is the same whichever layout was on screen.
QString WithoutColumns(const dom::Node* body, QString markup, const dom::SerializeOptions& options);

} // namespace printing
