#include "window/layout_controls.h"

#include "window/window_state.h"

LayoutControls::LayoutControls(const WindowState& state) : toolbar(state.toolbar), tabCaption(state.selectedTabCaption()) {}
