/*
 * Defines the content layer's logging category that the header declares.
 */
#include "content_log.h"

Q_LOGGING_CATEGORY(lcContent, "tavorin.content")
