#pragma once
#include "platform/modal_window.h"

#include <memory>

class MainWindowState;

// The logic of a secondary window of the given kind.
std::unique_ptr<ModalWindow> CreateModalWindow(MainWindowState& f, WindowKind kind);
