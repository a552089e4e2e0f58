#pragma once
// The mirror DOM's logging category.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcDom)
