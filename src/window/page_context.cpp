#include "window/page_context.h"

#include "window/window_state.h"

PageContext::PageContext(WindowState& state)
    : rnd(state.rnd), folder(state.folder), ui(state.ui), problemCount(state.options.problemCount),
      answerField{state.options.answerFieldHeight, state.options.answerFieldFontSize},
      decimalPlaces(state.options.decimalPlaces),
      openLesson([&state](const QString& relativePath) {
          state.bringToFront(ScreenPane::Side);
          state.sidePane.navigate(state.programPath() + relativePath);
      })
{
}
