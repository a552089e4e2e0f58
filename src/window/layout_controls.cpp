#include "window/layout_controls.h"

#include "window/main_window_state.h"

LayoutControls::LayoutControls(const MainWindowState& state) : toolbar(state.toolbar), tabCaption(state.selectedTabCaption()) {}
