#include "pages/four_op_pages.h"

#include "platform/toolbar_buttons.h"

FourOpLayout FourOpLayoutOf(const LayoutControls& w)
{
    FourOpLayout how;
    how.decimal = w.tabCaption == kDecimalTabCaption;
    // The layout group keeps one button pressed; with none, the plain layout.
    if (w.toolbar.pressed(toolbarkey::PlainLayout)) how.layout = AddSubLayout::Plain;
    else if (w.toolbar.pressed(toolbarkey::VerticalLayout)) how.layout = AddSubLayout::Vertical;
    else if (w.toolbar.pressed(toolbarkey::InequalityLayout)) how.layout = AddSubLayout::Inequality;
    return how;
}
