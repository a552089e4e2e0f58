#pragma once
// The marking's handlers of the page's events: binding what a click needs, the choice
// radios, 提交答案 and the history list's links.
class WindowState;
namespace dom {
class Node;
}

namespace marking {
// False cancels the browser's own action for every click in the page.
bool OnDocumentClick(WindowState& f);
void OnDocumentMouseDown(WindowState& f);
void OnChoiceReleased(WindowState& f, int index); // choice pages R1..R4
void OnFinishClicked(WindowState& f);
void OnBodyMouseUp(WindowState& f, dom::Node* target);
} // namespace marking
