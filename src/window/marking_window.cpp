#include "window/marking_window.h"

#include "window/window_state.h"
#include "platform/modal_window.h"

MarkingWindow::MarkingWindow(WindowState& state)
    : exercise(state.exercise()), session(state.session), bound(state.bound), choice(state.choice), texts(state.texts),
      twentyFour(state.twentyFour), account(state.account), upload(state.upload), options(state.options), stopwatch(state.stopwatch),
      fileList(state.fileList), rnd(state.rnd), folder(state.folder), settings(*state.settings), state_(state)
{
}

dom::Document* MarkingWindow::document() const
{
    return bound.document.doc ? bound.document.doc.get() : state_.mainPane.document();
}

const TreeNode* MarkingWindow::selectedNode() const { return state_.tree.selectedItem(); }

void MarkingWindow::bind(Bound& var, dom::Node* node) const { state_.bind(var, node); }

MsgResult MarkingWindow::showMessage(const QString& text, MsgButtons buttons) const { return state_.showMessage(text, buttons); }

void MarkingWindow::showUploadWindow() const { state_.showWindow(WindowKind::Upload); }
