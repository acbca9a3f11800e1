/*
 * Defines the log category that the corporate sections share for their messages.
 */
#include "corporate/common/CorporateLog.h"

#include "engine/Log.h"

VELUNDA_LOG_CATEGORY(lcCorporate, "corporate")
