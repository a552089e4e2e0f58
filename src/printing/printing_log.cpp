/*
 * Defines the lcPrinting category that the header declares.
 */
#include "printing/printing_log.h"

Q_LOGGING_CATEGORY(lcPrinting, "tavorin.printing")
