/*
 * Defines the DOM logging category under the name tavorin.dom.
 */
#include "dom/dom_log.h"

Q_LOGGING_CATEGORY(lcDom, "tavorin.dom")
