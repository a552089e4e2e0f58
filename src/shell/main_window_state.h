#pragma once
// The main window as the views and the driver see it: the window's state and its event
// handlers. Each handler's work lives in the layer that owns it (the tree and tab clicks in
// the content layer, the page's marking events in the marking layer, the rest here); this
// class only wires them to the controls.
#include "window/window_state.h"

namespace dom {
class Node;
}
struct TreeNode;

class MainWindowState : public WindowState {
public:
    MainWindowState(const QString& programDir, UiPort& ui, std::unique_ptr<SettingsStore> settings);

    void load();
    // True keeps the window open.
    bool unload();
    // W, H: inner size; T, S: toolbar and status bar heights; tab row and border of the strip.
    void resize(float W, float H, float T, float S, float tabRowHeight = 360, float tabBorder = 30);
    void onTabClicked();
    void onNodeClicked(TreeNode* node);
    void onToolbarButton(const QString& key);
    // A record opened from the record list is in view: going back shows the list again.
    bool canGoBackToRecordList();
    void goBackToRecordList();

    // Page events of mainPane, in the order the browser reports one click.
    void pageMouseDown(dom::Node* target);
    void pageMouseUp(dom::Node* target);
    void pageClick(dom::Node* target);
    // Marking's handlers of the bound objects.
    bool onDocumentClick();
    void onDocumentMouseDown();
    void onFinishClicked();
    void onBodyMouseUp(dom::Node* target);
    void onChoiceReleased(int index); // choice pages R1..R4

    // The body of mainPane's current document becomes the font-wrapped page.
    void renderPage(const QString& page);
};
