#pragma once

#include "engine/Record.h"

#include <QList>
#include <QObject>
#include <QString>

/// What the roster services send: the shifts of the site and, for each, its months as runs of equal days.
namespace CalendarioTurnos {
Q_NAMESPACE

/// The months by number: a strip's label shows the first three letters of the name.
enum class Meses {
    Null,
    Enero,
    Febrero,
    Marzo,
    Abril,
    Mayo,
    Junio,
    Julio,
    Agosto,
    Septiembre,
    Octubre,
    Noviembre,
    Diciembre
};
Q_ENUM_NS(Meses)

/// The weekdays, Monday first: a day shows the first letter of the name.
enum class Dias { Null, Lunes, Martes, Miercoles, Jueves, Viernes, Sabado, Domingo };
Q_ENUM_NS(Dias)

/// A run of days of one kind: 1 day shift, 2 night shift, 3 rest.
struct Rango {
    RECORD
    FIELD(int, id_rango)
    FIELD(int, rango_inicio)
    FIELD(int, rango_fin)
    FIELD(int, id_tipo)
};

struct MesTurno {
    RECORD
    FIELD(int, id_mes)
    FIELD(QString, nombre_mes)
    FIELD(QString, nombre_year)
    /// The weekday of day 1: 1 Monday to 7 Sunday.
    FIELD(int, dia_semana_inicio, 1)
    FIELD(int, dia_semana_fin)
    FIELD(QList<Rango>, rangos)
};

struct CalendarioTurno {
    RECORD
    FIELD(int, id)
    FIELD(QString, nombre)
    FIELD(QList<MesTurno>, calendario)
};

struct ReceptorDeTurnos {
    RECORD
    FIELD(QList<CalendarioTurno>, turnos)
};

} // namespace CalendarioTurnos
