#pragma once
// The marking's handlers of the page's events: binding what a click needs, the choice
// radios, 提交答案 and the history list's links.
#include "window/marking_window.h"
namespace dom {
class Node;
}

namespace marking {
// False cancels the browser's own action for every click in the page.
bool OnDocumentClick(const MarkingWindow& f);
void OnDocumentMouseDown(const MarkingWindow& f);
void OnChoiceReleased(const MarkingWindow& f, int index); // choice pages R1..R4
void OnFinishClicked(const MarkingWindow& f);
void OnBodyMouseUp(const MarkingWindow& f, dom::Node* target);
} // namespace marking
