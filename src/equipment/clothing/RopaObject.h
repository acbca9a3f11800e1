#pragma once

#include "engine/Record.h"

#include <QList>
#include <QString>

/// What the clothing web service sends: the distributor check, the garments on offer, the pavilions with their
/// rooms, the user's order with its contact, the distributor's orders and the size chart.
namespace RopaObject {

struct EncargadoStateData {
    RECORD
    FIELD(bool, encargado)
};

struct SolicitudEstado {
    RECORD
    FIELD(QString, id)
    /// 0 no order, 1 in process, 2 delivered.
    FIELD(int, estado)
};

struct SolicitudEstadoData {
    RECORD
    FIELD(SolicitudEstado, ropa)
};

struct Prenda {
    RECORD
    FIELD(QString, nombre_prenda)
    FIELD(QString, nombre_plural)
    FIELD(QString, id_prenda)
    FIELD(QList<QString>, tallas)
    /// Most pieces the user may order; 0 means the garment is not offered to him.
    FIELD(int, limite)
};

struct PrendaData {
    RECORD
    FIELD(QList<Prenda>, prendas)
};

struct Habitacion {
    RECORD
    FIELD(QString, habitacion)
    FIELD(QString, id_habitacion)
};

struct Pabellon {
    RECORD
    FIELD(QString, nombre)
    FIELD(QString, id_pabellon)
    FIELD(QList<Habitacion>, habitaciones)
};

/// The pavilions; the key says rooms.
struct PabellonData {
    RECORD
    FIELD(QList<Pabellon>, habitaciones)
};

struct RepartoSolicitudContacto {
    RECORD
    FIELD(QString, nombre)
    FIELD(QString, fono)
    FIELD(QString, mail)
    FIELD(QString, url_foto)
};

struct RepartoSolicitudesDetalle {
    RECORD
    FIELD(QString, id_prenda)
    FIELD(QString, nombre_prenda)
    FIELD(QString, nombre_plural)
    FIELD(QString, talla)
    FIELD(int, cantidad)
};

struct RepartoSolicitudes {
    RECORD
    FIELD(QString, id_solicitud)
    FIELD(QString, id_usuario)
    FIELD(QString, nombre_usuario)
    FIELD(QString, apellido_paterno)
    FIELD(QString, apellido_materno)
    FIELD(QString, id_turno)
    FIELD(QString, nombre_turno)
    FIELD(QString, id_habitacion)
    FIELD(QString, habitacion)
    FIELD(QString, pabellon)
    /// 1 pending, 2 delivered.
    FIELD(int, id_estado)
    FIELD(QList<RepartoSolicitudesDetalle>, detalles)
};

struct RepartoSolicitudCurrentData {
    RECORD
    FIELD(RepartoSolicitudContacto, contacto)
    FIELD(RepartoSolicitudes, solicitud)
};

struct RepartoEncargadoHabitaciones {
    RECORD
    FIELD(QString, habitacion_min)
    FIELD(QString, habitacion_max)
};

struct RepartoEncargado {
    RECORD
    FIELD(QString, id_pabellon)
    FIELD(QString, pabellon)
    FIELD(RepartoEncargadoHabitaciones, habitaciones)
};

struct RepartoEncargadoData {
    RECORD
    FIELD(RepartoEncargado, encargado)
};

struct RepartoSolicitudesHabitacion {
    RECORD
    FIELD(QString, id_habitacion)
    FIELD(QString, habitacion)
    FIELD(QList<RepartoSolicitudes>, solicitudes)
};

struct RepartoSolicitudesData {
    RECORD
    FIELD(QList<RepartoSolicitudesHabitacion>, solicitudes)
};

/// One size's value of one measurement.
struct TallasLetras {
    RECORD
    FIELD(int, id)
    FIELD(QString, nombre)
    FIELD(QString, medidas)
};

/// One measurement row of a kind of size: its value for each size.
struct TallasNumero {
    RECORD
    FIELD(int, id)
    FIELD(QString, letra)
    FIELD(QString, descripcion)
    FIELD(QList<TallasLetras>, tallas)
};
/// A measurement row of the letter sizes, read as a number row is.
using TallasLetra = TallasNumero;

/// The chart of one figure: measurement rows of the four kinds of size.
struct Tallas {
    RECORD
    FIELD(int, id)
    FIELD(QString, referencia)
    FIELD(QList<TallasLetra>, tallas_letra)
    FIELD(QList<TallasNumero>, tallas_numero)
    FIELD(QList<TallasNumero>, tallas_chaquetas)
    FIELD(QList<TallasNumero>, tallas_micropolar)
};

/// Entry 0 the men's chart, entry 1 the women's.
struct TallasSolicitud {
    RECORD
    FIELD(QList<Tallas>, tallas)
};

} // namespace RopaObject
