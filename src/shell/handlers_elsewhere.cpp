// The handlers whose work belongs to a lower layer: the tree and tab clicks draw content,
// the page's marking events mark.
#include "shell/main_window_state.h"
#include "window/marking_window.h"
#include "catalogue/tab_switch.h"
#include "marking/page_handlers.h"
#include "pages/node_click.h"

void MainWindowState::onTabClicked() { OnTabClicked(*this); }
void MainWindowState::onNodeClicked(TreeNode* node) { OnNodeClicked(*this, node); }
void MainWindowState::renderPage(const QString& page) { RenderPage(*this, page); }
bool MainWindowState::onDocumentClick() { return marking::OnDocumentClick(*this); }
void MainWindowState::onDocumentMouseDown() { marking::OnDocumentMouseDown(*this); }
void MainWindowState::onChoiceReleased(int index) { marking::OnChoiceReleased(*this, index); }
void MainWindowState::onFinishClicked() { marking::OnFinishClicked(*this); }
void MainWindowState::onBodyMouseUp(dom::Node* target) { marking::OnBodyMouseUp(*this, target); }
