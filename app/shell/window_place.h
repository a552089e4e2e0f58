#pragma once
// Where the main window was: its size, position and maximised state and the width the
// tree was dragged to, kept in the settings between starts.
#include <QSize>

class QMainWindow;
class QScreen;
class QSplitter;
class SettingsStore;

// A first size for a screen the window has never been on: most of the screen, at least
// the design size, and no more than a reading width.
QSize FirstWindowSize(const QScreen* screen, QSize designSize);
// False when nothing was kept (or it cannot be read): the caller places the window itself.
bool RestoreWindowPlace(QMainWindow& window, const SettingsStore& settings);
void SaveWindowPlace(const QMainWindow& window, SettingsStore& settings);
bool RestoreSplitter(QSplitter& splitter, const SettingsStore& settings);
void SaveSplitter(const QSplitter& splitter, SettingsStore& settings);
