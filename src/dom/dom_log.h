#pragma once
// The mirror DOM's logging category: markup cut to what the parser is given.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcDom)
