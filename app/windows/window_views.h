#pragma once
// Qt views of the secondary windows and of the clock panel, over their core models.
#include <memory>

class MainWindowState;
class ModalWindow;
class QDialog;
class QWidget;

// A dialog showing the window's controls; it forwards the user's actions to the model
// and closes when the model unloads itself.
std::unique_ptr<QDialog> CreateDialogView(ModalWindow& window, QWidget* parent);

// The clock panel (Picture2): face, hands and the time-setting controls.
QWidget* CreateClockPanelView(MainWindowState& state, QWidget* parent);
