/*
 * Defines the window layer's logging category, named tavorin.window.
 */
#include "window/window_log.h"

Q_LOGGING_CATEGORY(lcWindow, "tavorin.window")
