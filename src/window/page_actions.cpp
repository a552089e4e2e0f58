#include "window/page_actions.h"

#include "window/window_state.h"
#include "window/web_address.h"

PageActions::PageActions(WindowState& state) : state_(state) {}

QString PageActions::programPath() const { return state_.programPath(); }

const TreeNode* PageActions::selectedNode() const { return state_.tree.selectedItem(); }

void PageActions::bringToFront(ScreenPane pane) const { state_.bringToFront(pane); }

void PageActions::navigate(ScreenPane pane, const QString& address) const
{
    if (pane == ScreenPane::Side) state_.sidePane.navigate(address);
    else state_.mainPane.navigate(address);
}

void PageActions::open(ScreenPane pane, const QString& address) const
{
    state_.bringToFront(pane);
    navigate(pane, address);
}

void PageActions::showMessage(const QString& text) const { state_.showMessage(text); }

bool PageActions::advancedUser() const { return state_.account.storedPassword == state_.account.loginPassword; }

QString PageActions::serverAddress(const QString& pathAndQuery) const { return ServerAddress(state_, pathAndQuery); }
