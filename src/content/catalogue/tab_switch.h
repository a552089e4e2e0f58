#pragma once
// A click on a tab: the tree of that tab, built anew, over the help page.
class WindowState;

void OnTabClicked(WindowState& f);
