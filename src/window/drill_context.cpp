#include "window/drill_context.h"

#include "window/main_window_state.h"

DrillContext::DrillContext(MainWindowState& state) : page(state), session(state.session), statusBar(state.statusBar) {}
