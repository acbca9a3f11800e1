#pragma once

#include "engine/Record.h"

#include <QList>
#include <QString>

/// The records of the chat's groups: the user's groups and a group's members.
namespace GrupoObject {

struct GrupoListObj {
    RECORD
    FIELD(int, id)
    FIELD(int, id_moderador)
    FIELD(QString, nombre)
    FIELD(QString, url_img)
    FIELD(bool, visto, true)
};

/// The user's groups.
struct GrupoListData {
    RECORD
    FIELD(QList<GrupoListObj>, grupos)
};

struct ComiteUser {
    RECORD
    FIELD(int, id)
    FIELD(QString, primer_nombre)
    FIELD(QString, segundo_nombre)
    FIELD(QString, apellido_paterno)
    FIELD(QString, apellido_materno)
    FIELD(QString, token)
};

/// The members of a group, without the user who asked.
struct ComiteUserData {
    RECORD
    FIELD(QList<ComiteUser>, usuarios)
};

} // namespace GrupoObject
