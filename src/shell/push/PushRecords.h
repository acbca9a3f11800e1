#pragma once

#include "engine/Record.h"

#include <QList>
#include <QString>

namespace PushObject {

/// One entry of an audience list; an id of 0 or below stands for all entries.
struct PushObject {
    RECORD
    FIELD(int, id, -1)
    FIELD(QString, nombre)
};

/// A choice of one audience list: its id (-1 while nothing is chosen) and how the summary names it.
struct PushValues {
    RECORD
    FIELD(int, id, -1)
    FIELD(QString, nombre)
};

/// One audience list: work places and managements both arrive under `sociedad`.
struct PushData {
    RECORD
    FIELD(QList<::PushObject::PushObject>, sociedad)
};

/// A module that an alert can be about.
struct Modulos {
    RECORD
    FIELD(int, id_modulo)
    FIELD(QString, nombre_modulo)
    FIELD(QString, url_imagen)
};

struct ModulosList {
    RECORD
    FIELD(QList<::PushObject::Modulos>, modulos)
};

} // namespace PushObject
