#pragma once
// The numbered problems of a page ("第1题", "第2题", ...) as runs of sibling nodes, so a
// layout can keep each problem whole.
#include <cstddef>
#include <vector>

namespace dom { class Node; }

namespace printing {

struct ProblemRun {
    std::size_t first = 0; // index of the container's child that opens the problem
    std::size_t end = 0;   // one past its last child
};

struct ProblemList {
    dom::Node* container = nullptr; // null: the page is not a list of problems
    std::vector<ProblemRun> problems;
};

// The problems below root, numbered from 1 without a gap, each opening a run of the same
// container's children. Fewer than two, or problems that do not split one container's
// children (rows of a table, two in one element), give an empty list.
ProblemList FindProblemList(dom::Node* root);

} // namespace printing
