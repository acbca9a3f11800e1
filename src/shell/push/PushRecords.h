#pragma once

#include "engine/Record.h"

#include <QList>
#include <QString>

namespace PushObject {

/// One entry of an audience list; an id of 0 or below stands for all entries.
struct PushItem {
    RECORD
    FIELD(int, id, -1)
    FIELD(QString, nombre)
};

/// One audience list: work places and managements both arrive under `sociedad`.
struct PushData {
    RECORD
    FIELD(QList<PushObject::PushItem>, sociedad)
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
    FIELD(QList<PushObject::Modulos>, modulos)
};

/// A module tile as the composer shows it.
struct Tile {
    RECORD
    FIELD(int, index)
    FIELD(int, id)
    FIELD(QString, name)
    FIELD(QString, caption)
    FIELD(QString, image)
    FIELD(QString, icon)
    FIELD(bool, selected)
};

} // namespace PushObject
