#pragma once
#include "platform/modal_window.h"

#include <memory>

class MainWindowState;

// The logic of a secondary window of the given kind.
std::unique_ptr<ModalWindow> CreateModalWindow(MainWindowState& f, WindowKind kind);

// Gives a new main window the shell's panels that keep state of their own (the clock).
void InstallShellPanels(MainWindowState& f);
