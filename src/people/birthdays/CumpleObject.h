#pragma once

#include "engine/Record.h"

#include <QList>
#include <QString>

/// The records of the birthdays section: the marked days of a month and the people of a day.
namespace CumpleObject {

struct MesCumpleData {
    RECORD
    FIELD(int, status)
    FIELD(QList<int>, dias)
};

struct UserCumpleData {
    RECORD
    FIELD(int, id)
    FIELD(QString, primer_nombre)
    FIELD(QString, apellido_paterno)
    FIELD(QString, url_img)
    FIELD(QString, token)
};

struct DayCumpleData {
    RECORD
    FIELD(int, status)
    FIELD(QList<UserCumpleData>, usuario)
};

} // namespace CumpleObject
