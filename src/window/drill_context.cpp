#include "window/drill_context.h"

#include "window/window_state.h"

DrillContext::DrillContext(WindowState& state) : page(state), session(state.session), statusBar(state.statusBar) {}
