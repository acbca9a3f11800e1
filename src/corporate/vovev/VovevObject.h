#pragma once

#include "engine/Record.h"

#include <QList>
#include <QString>

/// What the power model's services send: its pillars, a role's behaviours for a pillar, the roles and the links.
namespace VovevObject {

struct ItemElements {
    RECORD
    FIELD(int, id_title)
    FIELD(QString, title)
    FIELD(QString, subtitle)
    FIELD(QString, description)
};

struct Elements {
    RECORD
    FIELD(QList<ItemElements>, items)
};

struct ITEMS {
    RECORD
    FIELD(int, id_item)
    FIELD(QString, name_item)
    FIELD(QString, description)
};

struct Beheaviors {
    RECORD
    FIELD(int, id_behaviour)
    FIELD(QString, description)
    FIELD(QList<ITEMS>, items)
};

struct Comportamientos {
    RECORD
    FIELD(QList<Beheaviors>, behaviours)
};

struct Items {
    RECORD
    FIELD(int, id_role)
    FIELD(QString, name_role)
};

struct Roles {
    RECORD
    FIELD(QList<Items>, items)
};

struct URL {
    RECORD
    FIELD(QString, description)
    FIELD(QString, url)
    FIELD(QString, url_sellos)
};

} // namespace VovevObject
