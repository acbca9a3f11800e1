/*
 * Holds the plain records that the section's replies are read into; they carry data only. Where a
 * reply is a list, a wrapper record holds it, so a caller can fall back to an empty wrapper when
 * the body can't be read and go on with an empty list. Shifts, teams, days and legs have text ids,
 * while seats, connecting buses and requests have int ids, so the send converts the text ones.
 */
#pragma once

#include "engine/Record.h"

#include <QList>
#include <QLoggingCategory>
#include <QString>

/// The transport section's log, where its replies are written.
Q_DECLARE_LOGGING_CATEGORY(lcTransporte)

/// What the transport web services send: shifts, teams, travel days, legs with their seats and connecting
/// buses, the request already made and the short answers of the sends.
namespace TransporteObject {

/// The warning of a request that failed or came back unreadable.
inline const QString ErrorText = QStringLiteral("Ha ocurrido un problema. Inténtelo nuevamente");

struct varturnos {
    RECORD
    FIELD(QString, id)
    FIELD(QString, nombre_turno)
};

struct losturnos {
    RECORD
    FIELD(QList<varturnos>, turnos)
};

struct varteams {
    RECORD
    FIELD(QString, id)
    FIELD(QString, nombre_team)
};

struct losteams {
    RECORD
    FIELD(QList<varteams>, teams)
};

// fecha_formato is split at '-' into day, month and year for the main view; dia is the title above
// it.
struct vardiasviajes {
    RECORD
    FIELD(QString, id)
    FIELD(QString, fecha)
    FIELD(QString, fecha_formato)
    FIELD(QString, dia)
};

struct PlazoLimite {
    RECORD
    FIELD(int, diaNumero)
    FIELD(QString, dia)
    FIELD(QString, mes)
    FIELD(QString, year)
    FIELD(QString, cadena)
    FIELD(QString, fecha_completa)
};

struct losdiasviajes {
    RECORD
    FIELD(QList<vardiasviajes>, fechas)
    FIELD(PlazoLimite, plazo)
};

// disponible starts at -1, so a seat whose availability was not filled in differs from one marked
// 0.
struct varasientos {
    RECORD
    FIELD(int, id)
    FIELD(QString, asiento)
    FIELD(int, piso)
    FIELD(int, disponible, -1)
    FIELD(QString, nombre_asiento)
};

struct varasientosconexion {
    RECORD
    FIELD(int, id)
    FIELD(QString, asiento)
    FIELD(int, asientos_disponibles)
    FIELD(int, piso)
    FIELD(int, disponible, -1)
    FIELD(QString, nombre_asiento_con)
};

struct varconexiones {
    RECORD
    FIELD(int, id)
    FIELD(QString, ciudad)
    FIELD(int, capacidad)
    FIELD(QList<varasientosconexion>, asientos_conexion)
    FIELD(int, asientos_disponibles)
    FIELD(QString, hora_sola)
    FIELD(QString, minuto)
};

struct vartramos {
    RECORD
    FIELD(QString, id)
    FIELD(QString, inicio)
    FIELD(QString, destino)
    FIELD(QString, hora)
    FIELD(QString, capacidad)
    FIELD(int, bus_conexion)
    FIELD(QString, tipo_transporte)
    FIELD(QString, codigo_tramo)
    FIELD(QString, codigo_capacidad)
    FIELD(int, tipo_bus)
    FIELD(QString, hora_vuelta)
    FIELD(QList<varasientos>, asientos)
    FIELD(QList<varconexiones>, conexiones)
    FIELD(int, asientos_disponibles)
};

struct lostramos {
    RECORD
    FIELD(QList<vartramos>, tramos)
};

// "0" is a refusal and blank text a failure; any other text counts as a stored request.
struct Respuesta {
    RECORD
    FIELD(QString, solicitud)
};

// One leg of the request: a round trip comes as two of these. id_tipo_viaje_fk is 2 for land and 3
// for air, and ciudad is shown when bus_conexion is 1.
struct varversolicitud {
    RECORD
    FIELD(QString, correo)
    FIELD(int, id_solicitud)
    FIELD(QString, nombre_turno)
    FIELD(QString, nombre_team)
    FIELD(QString, fecha)
    FIELD(int, id_tipo_viaje_fk)
    FIELD(QString, inicio)
    FIELD(QString, destino)
    FIELD(int, asiento_principal)
    FIELD(QString, hora)
    FIELD(int, bus_conexion)
    FIELD(QString, ciudad)
    FIELD(int, id_ciudad_con_fk)
    FIELD(QString, fecha_formato)
    FIELD(int, tipo_traslado)
    FIELD(QString, asiento)
    FIELD(int, id_turno)
};

struct losversolicitud {
    RECORD
    FIELD(QList<varversolicitud>, solicitud)
};

struct loscancelarsolicitud {
    RECORD
    FIELD(QString, solicitud)
};

// Both fields are the words "true" or "false" as text, so a record left empty matches neither.
struct proofFechasolicitud {
    RECORD
    FIELD(QString, fecha)
    FIELD(QString, solicitud)
};

} // namespace TransporteObject
