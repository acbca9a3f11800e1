#pragma once

#include "server/Server.h"
#include "support/Driver.h"

#include <QString>

/// How many requests the stand-in has had for `path`.
inline int RequestCount(Driver& app, const QString& path)
{
    int n = 0;
    for (const auto& request : app.server().requests())
        n += request.path == path;
    return n;
}
