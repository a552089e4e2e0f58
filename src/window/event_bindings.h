#pragma once
// The page elements whose events reach the handlers, each held as an event-bound variable.
#include "dom/node.h"

#include <array>
#include <memory>

// An event-bound variable: the page object whose events reach the handlers named after
// the variable. It keeps its element alive, so a removed element stays referable without
// keeping the rest of its page; a document binding keeps its document.
struct Bound {
    std::shared_ptr<dom::Document> doc; // document bindings only
    dom::Node* node = nullptr;
    std::shared_ptr<dom::Node> held;    // node, kept alive
    bool is(const dom::Node* n) const { return node && n == node && node->inDocument(); }
    void clear() { doc.reset(); node = nullptr; held.reset(); }
};

// The page elements whose events reach the marking and game handlers.
struct EventBindings {
    Bound document, body, finishButton;
    std::array<Bound, 4> levelAnswerRadios;
    std::array<Bound, 3> levelSpeedRadios;
    std::array<Bound, 4> choiceRadios;
};
