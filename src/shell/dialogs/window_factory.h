#pragma once
#include "platform/modal_window.h"

#include <memory>

class WindowState;

// The logic of a secondary window of the given kind.
std::unique_ptr<ModalWindow> CreateModalWindow(WindowState& f, WindowKind kind);
