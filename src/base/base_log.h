#pragma once
// The base layer's logging category: files that cannot be read or written.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcBase)
