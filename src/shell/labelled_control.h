#pragma once
// The control a press on a <label> stands for, as a browser takes it.
namespace dom {
class Node;
}

// The control of the label that holds target (the element its "for" names, else the
// first input inside it); target itself when it lies in no label.
const dom::Node* LabelledControl(const dom::Node* target);
