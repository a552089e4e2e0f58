#pragma once
// The window layer's logging category: the main window's state.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcWindow)
