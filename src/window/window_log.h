#pragma once
// The window layer's logging category: files not carried over to the user's folder.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcWindow)
