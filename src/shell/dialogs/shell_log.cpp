#include "shell/dialogs/shell_log.h"

Q_LOGGING_CATEGORY(lcShell, "tavorin.shell")
