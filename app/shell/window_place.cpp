#include "app/shell/window_place.h"

#include "platform/settings_values.h"

#include <QMainWindow>
#include <QScreen>
#include <QSplitter>

QSize FirstWindowSize(const QScreen* screen, QSize designSize)
{
    if (!screen) return designSize;
    const QSize room = screen->availableGeometry().size();
    // Nine tenths of the screen shows every tab at 1366x768; wider than 1280 only spreads
    // the page's lines.
    const QSize wanted(std::min(room.width() * 9 / 10, 1280), std::min(room.height() * 9 / 10, 860));
    return wanted.expandedTo(designSize).boundedTo(room);
}

bool RestoreWindowPlace(QMainWindow& window, const SettingsStore& settings)
{
    const QByteArray geometry = settingvalues::Read(settings, settingvalues::kWindowGeometry);
    // restoreGeometry keeps the window on a screen that is there now.
    return !geometry.isEmpty() && window.restoreGeometry(geometry);
}

void SaveWindowPlace(const QMainWindow& window, SettingsStore& settings)
{
    settingvalues::SaveSoon(settings, settingvalues::kWindowGeometry, window.saveGeometry());
}

bool RestoreSplitter(QSplitter& splitter, const SettingsStore& settings)
{
    const QByteArray state = settingvalues::Read(settings, settingvalues::kTreeSplitter);
    return !state.isEmpty() && splitter.restoreState(state);
}

void SaveSplitter(const QSplitter& splitter, SettingsStore& settings)
{
    settingvalues::SaveSoon(settings, settingvalues::kTreeSplitter, splitter.saveState());
}
