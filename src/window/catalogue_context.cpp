#include "window/catalogue_context.h"

#include "window/window_state.h"

CatalogueContext::CatalogueContext(WindowState& state)
    : tree(state.tree), fileList(state.fileList), lessonLines(state.texts.lessonLines), folder(state.folder)
{
}
