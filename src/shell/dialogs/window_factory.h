#pragma once
#include <QString>
#include <memory>

class MainWindowState;
class ModalWindow;

// The logic of a secondary window by the name the driver uses (Form2, frmPassword, frmOption, Form5);
// null for a name that has no window.
std::unique_ptr<ModalWindow> CreateModalWindow(MainWindowState& f, const QString& name);

// Gives a new main window the shell's panels that keep state of their own (the clock).
void InstallShellPanels(MainWindowState& f);
