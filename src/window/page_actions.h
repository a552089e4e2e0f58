#pragma once
// What a kind that shows its content elsewhere may do to the window besides drawing: bring a
// pane to the front and open an address in it, tell the child something, ask whether the
// advanced user is logged in, name a page of the maker's server. Nothing else of the window
// is reached through it.
#include "platform/tree_view.h"
#include "window/screen_pane.h"

#include <QString>

class WindowState;

class PageActions {
public:
    // Implicit, as PageContext: a caller that holds the window hands it over as it is.
    PageActions(WindowState& state); // NOLINT(google-explicit-constructor)

    // The program folder, as addresses below it begin.
    QString programPath() const;
    // The node selected in the tree; null when none is.
    const TreeNode* selectedNode() const;
    void bringToFront(ScreenPane pane) const;
    // Opens the address in the pane, where the pane stands among the others.
    void navigate(ScreenPane pane, const QString& address) const;
    // Brings the pane to the front and opens the address in it.
    void open(ScreenPane pane, const QString& address) const;
    void showMessage(const QString& text) const;
    // Whether the advanced user is logged in (the password typed at log-in is the stored one).
    bool advancedUser() const;
    // The address of a page on the maker's server; empty when there is no server.
    QString serverAddress(const QString& pathAndQuery) const;

private:
    WindowState& state_;
};
