#pragma once
// What a page's layout is read from instead of the window: the toolbar with its pressed
// layout buttons and the caption of the selected tab.
#include "platform/controls.h"

#include <QString>

class WindowState;

struct LayoutControls {
    // Implicit, as PageContext: a caller that holds the window hands it over as it is.
    LayoutControls(const WindowState& state); // NOLINT(google-explicit-constructor)

    const Toolbar& toolbar;
    QString tabCaption;
};
