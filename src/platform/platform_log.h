#pragma once
// The platform layer's logging category: controls, panes, settings store.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
