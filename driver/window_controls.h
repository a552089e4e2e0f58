#pragma once
// The driver's translation table for windows: scripts name windows and their controls as
// the program's first forms did ("window Form2 set Text2=947 click Command2"); this is the
// one place those names live. Each becomes the window's typed call and, for the real dialog,
// the view's widget.
#include "platform/modal_window.h"
#include "app/windows/dialog_action.h"

#include <QStringList>
#include <vector>

// "Form2", "frmPassword", "frmOption", "Form5".
QString ScriptWindowName(WindowKind kind);

// The object name of the view's widget a script control acts on; empty when the view has none.
QString ScriptControlWidget(WindowKind kind, const QString& control);

// One showing's script actions ("set C=T", "select C=N", "check C", "click C", "close") on a window.
std::vector<DialogAction> TranslateWindowActions(ModalWindow& window, const QStringList& actions);
