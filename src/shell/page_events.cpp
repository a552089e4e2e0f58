#include "shell/main_window_state.h"
#include "window/marking_window.h"
#include "marking/choice_keyboard.h"
#include "pages/level_game.h"
#include "shell/labelled_control.h"

// One click in the main pane arrives as: document mouse-down; element, then body
// mouse-up; element, then document click. Only objects still in the shown document fire.

namespace {
bool within(const dom::Node* node, const dom::Node* ancestor)
{
    for (const dom::Node* n = node; n; n = n->parent())
        if (n == ancestor) return true;
    return false;
}
} // namespace

void MainWindowState::pageMouseDown(dom::Node* target)
{
    (void)target;
    if (bound.document.doc && bound.document.doc == mainPane.documentPtr()) onDocumentMouseDown();
}

void MainWindowState::pageMouseUp(dom::Node* target)
{
    if (!target || !target->inDocument()) return;
    for (int i = 0; i < 4; ++i)
        if (bound.levelAnswerRadios[static_cast<size_t>(i)].is(target)) levelgame::OnAnswerReleased(*this, i);
    for (int i = 0; i < 3; ++i)
        if (bound.levelSpeedRadios[static_cast<size_t>(i)].is(target)) levelgame::OnSpeedReleased(*this, i);
    // An option's text is the label of its radio: a press on it is a press on the radio.
    const dom::Node* option = LabelledControl(target);
    for (int i = 0; i < 4; ++i)
        if (bound.choiceRadios[static_cast<size_t>(i)].is(option)) onChoiceReleased(i);
    if (bound.body.node && bound.body.node->document() == mainPane.document() && within(target, bound.body.node))
        onBodyMouseUp(target);
}

void MainWindowState::pageClick(dom::Node* target)
{
    TickChoiceRadioClicked(*this, LabelledControl(target));
    // The finish button marks on its first click, also when the answers were typed
    // without a click into the page that would have bound it.
    if (bound.document.doc && bound.document.doc == mainPane.documentPtr() && target && target->inDocument())
        if (dom::Node* finish = bound.document.doc->first(QStringLiteral("finish")); finish && within(target, finish) && !bound.finishButton.is(finish))
            bind(bound.finishButton, finish);
    if (target && target->inDocument() && bound.finishButton.node && bound.finishButton.node->inDocument() && within(target, bound.finishButton.node))
        onFinishClicked();
    if (bound.document.doc && bound.document.doc == mainPane.documentPtr()) onDocumentClick();
}
