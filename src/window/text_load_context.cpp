#include "window/text_load_context.h"

#include "window/window_state.h"

TextLoadContext::TextLoadContext(WindowState& state) : folder(state.folder), texts(state.texts), tree(state.tree) {}
