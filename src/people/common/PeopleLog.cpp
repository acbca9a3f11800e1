/*
 * Defines the log category lcPeople, which writes under the name "people".
 */
#include "people/common/PeopleLog.h"

#include "engine/Log.h"

VELUNDA_LOG_CATEGORY(lcPeople, "people")
