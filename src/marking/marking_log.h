#pragma once
// The marking layer's logging category: records and marks that could not be kept.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcMarking)
