#pragma once
// The printing layer's logging category.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPrinting)
