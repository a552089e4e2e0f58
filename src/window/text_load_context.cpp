#include "window/text_load_context.h"

#include "window/main_window_state.h"

TextLoadContext::TextLoadContext(MainWindowState& state) : folder(state.folder), texts(state.texts), tree(state.tree) {}
