#pragma once
// A choice radio ticked without the mouse.
#include "window/marking_window.h"
namespace dom {
class Node;
}

// Space on a focused radio of a choice page reaches the program as a click alone, with no
// press or release: it counts as a release of that radio. A click that follows a release
// changes nothing more.
void TickChoiceRadioClicked(const MarkingWindow& f, const dom::Node* control);
