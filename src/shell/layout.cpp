#include "shell/main_window_state.h"
#include "shell/clock_panel.h"

void MainWindowState::resize(float W, float H, float T, float S, float tabRowHeight, float tabBorder)
{
    if (H == 0) return;
    tabStripRect.Width = W - 8;
    tabStripRect.Left = 2;
    tabStripRect.Top = T + 3;
    tabStripRect.Height = static_cast<float>(static_cast<double>(H) - static_cast<double>(T) * 1.2 - static_cast<double>(S));
    // The strip's inner area below its row of tabs, as the strip reports it.
    const float clientLeft = tabStripRect.Left + tabBorder;
    const float clientTop = tabStripRect.Top + tabRowHeight;
    const float clientWidth = tabStripRect.Width - 2 * tabBorder;
    const float clientHeight = tabStripRect.Height - tabRowHeight - tabBorder;
    treeRect.Width = 3135;
    treeRect.Left = clientLeft + 1;
    treeRect.Height = clientHeight;
    treeRect.Top = clientTop + 1;
    mainPaneRect.Top = treeRect.Top;
    mainPaneRect.Left = treeRect.Width + treeRect.Left + 5;
    mainPaneRect.Height = treeRect.Height;
    mainPaneRect.Width = clientWidth - treeRect.Width - 7;
    sidePaneRect = mainPaneRect;
    clockPanelRect = mainPaneRect;
    // The clock face keeps its design size (its 344-pixel picture); its centre and
    // second-hand length follow from it.
    const float faceWidth = kClockFaceTwips, faceHeight = kClockFaceTwips;
    clock.centerX = faceWidth / 2;
    clock.centerY = faceHeight / 2;
    clock.radius = (clock.centerX <= clock.centerY ? clock.centerX : clock.centerY) - 200;
    // The fixed ends of the hands sit at the centre; the panel moves their free ends.
    if (ClockPanel* panel = ClockPanelOf(*this)) {
        for (ClockLine* line : {&panel->secondHand, &panel->minuteHand, &panel->hourHand}) {
            line->X1 = clock.centerX;
            line->Y1 = clock.centerY;
        }
        panel->changed();
    }
}
