#pragma once
#include <QIcon>
// Process-wide set-up shared by the program and the driver's window host.

// Before the application object exists: web engine attributes and environment.
void PrepareAppEnvironment();
// After it exists: a font that has the Chinese characters.
void ApplyAppFont();
// After it exists: the Chinese locale and Qt's Chinese translations; false when the
// translations are not installed (the program still runs, with Qt's English texts).
bool InstallChineseTexts();
// The program's icon for its windows (the menu entry uses the same picture).
QIcon AppIcon();
