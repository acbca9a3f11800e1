#pragma once

#include "engine/Record.h"

#include <QList>
#include <QString>

/// What the activities services send: a month's marked days, a day's activities and one activity.
namespace ActividadObject {

struct MesActData {
    RECORD
    FIELD(int, status)
    FIELD(QList<int>, dias)
};

struct DayActList {
    RECORD
    FIELD(int, id)
    FIELD(QString, titulo_actividad)
};

struct DayActData {
    RECORD
    FIELD(int, status)
    FIELD(QList<DayActList>, actividades)
};

struct ActInfo {
    RECORD
    FIELD(QString, url_img_actividad)
    FIELD(QString, descripcion_actividad)
    FIELD(QString, horario_inicio)
    FIELD(QString, horario_fin)
    FIELD(QString, ubicacion_actividad)
};

struct ActInfoData {
    RECORD
    FIELD(ActInfo, actividad)
};

} // namespace ActividadObject
