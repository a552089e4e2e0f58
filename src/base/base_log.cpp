/*
 * Defines the lcBase logging category under the name tavorin.base.
 */
#include "base/base_log.h"

Q_LOGGING_CATEGORY(lcBase, "tavorin.base")
