#pragma once
// A click on a tree node: the page of the kind it names, drawn into the main pane.
#include <QString>

class WindowState;
struct TreeNode;

void OnNodeClicked(WindowState& f, TreeNode* node);
// The body of the main pane's current document becomes the font-wrapped page.
void RenderPage(WindowState& f, const QString& page);
