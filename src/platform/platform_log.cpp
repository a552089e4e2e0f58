/*
 * Defines the logging category that the platform layer's code writes its messages under.
 */
#include "platform/platform_log.h"

// Qt logging rules for "tavorin.platform" turn these messages on or off.
Q_LOGGING_CATEGORY(lcPlatform, "tavorin.platform")
