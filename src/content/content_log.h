#pragma once
// The content layer's logging category (catalogue, pages, topics): trees and pages that could not be built whole.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcContent)
