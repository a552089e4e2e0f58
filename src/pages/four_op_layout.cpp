#include "pages/four_op_pages.h"

#include "common/main_window_state.h"

FourOpLayout FourOpLayoutOf(const MainWindowState& w)
{
    FourOpLayout how;
    how.decimal = w.selectedTabCaption() == kDecimalTabCaption;
    // The layout group keeps one button pressed; with none, the plain layout.
    if (w.toolbar.pressed(QStringLiteral("w6"))) how.layout = AddSubLayout::Plain;
    else if (w.toolbar.pressed(QStringLiteral("w7"))) how.layout = AddSubLayout::Vertical;
    else if (w.toolbar.pressed(QStringLiteral("w8"))) how.layout = AddSubLayout::Inequality;
    return how;
}
