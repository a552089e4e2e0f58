#pragma once
// Plays a script's actions on a window through its real Qt dialog: the dialog is shown
// modally, each action goes to its widget (typing into a field, clicking a button, ticking
// a radio, choosing a list row), and the dialog closes at the end if the actions left it
// open. An action without an enabled widget is handed to the model.
#include "app/windows/dialog_action.h"

#include <QStringList>
#include <vector>

class ModalWindow;
class QWidget;

// Returns the failures of the actions that failed.
QStringList PlayInDialog(ModalWindow& window, const std::vector<DialogAction>& actions, QWidget* parent);
