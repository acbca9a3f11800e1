#include "shell/login/LoginCommon.h"

#include "engine/Log.h"

VELUNDA_LOG_CATEGORY(lcLogin, "login")
