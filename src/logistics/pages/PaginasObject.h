#pragma once

#include "engine/Record.h"

#include <QString>

/// What the token route of the camp-services pages answers.
namespace PaginasObject {

struct TokenSolicitud {
    RECORD
    FIELD(QString, message)
    FIELD(QString, token)
};

} // namespace PaginasObject
