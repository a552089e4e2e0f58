#pragma once
// Plays a script's actions on a window through its real Qt dialog: the dialog is shown
// modally, each action goes to the widget named like the control (typing into a field,
// clicking a button, ticking a radio, choosing a list row), and the dialog closes at the
// end if the actions left it open. A control without a widget is handed to the model.
#include <QString>
#include <QStringList>

class ModalWindow;
class QWidget;

// Returns the actions that failed, as "NAME VERB [ARGUMENT]".
QStringList PlayInDialog(ModalWindow& window, const QStringList& actions, QWidget* parent);
