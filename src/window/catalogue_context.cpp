#include "window/catalogue_context.h"

#include "window/main_window_state.h"

CatalogueContext::CatalogueContext(MainWindowState& state)
    : tree(state.tree), fileList(state.fileList), lessonLines(state.texts.lessonLines), folder(state.folder)
{
}
