#include "marking/marking_log.h"

Q_LOGGING_CATEGORY(lcMarking, "tavorin.marking")
