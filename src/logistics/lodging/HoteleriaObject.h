/*
 * Declares the records that the lodging services exchange as JSON, with the field names serving as
 * the keys, so renaming a field changes what is read or sent. Replies come as small wrapper
 * objects around a list, a record or a single value, and posted bodies are flat records of ids and
 * texts, some with lists. The same key can hold a different type from one wrapper to the next, so
 * a reply has to be read with its own wrapper.
 */
#pragma once

#include "engine/Record.h"

#include <QList>
#include <QString>

/// What the camp-lodging web services send and take: the places of the camp, the service catalogue, the
/// requests with their photos, messages and rating criteria, queries and suggestions, tips, rules and warnings,
/// and the bodies that the section posts as the form field `datos`.
namespace QN {
namespace Hoteleria {

// Location and contact.

struct Turno {
    RECORD
    FIELD(int, id_turno)
    FIELD(QString, nombre_turno)
};

// A list comes inside an object under a named key, not as a bare array; the other list wrappers
// follow the same shape.
struct Turnos {
    RECORD
    FIELD(QList<Turno>, turnos)
};

struct Team {
    RECORD
    FIELD(int, id_team)
    FIELD(QString, nombre_team)
};

struct Teams {
    RECORD
    FIELD(QList<Team>, teams)
};

struct Pabellon {
    RECORD
    FIELD(int, id_pabellon)
    FIELD(QString, nombre_pabellon)
};

struct Pabellones {
    RECORD
    FIELD(QList<Pabellon>, pabellones)
};

// A floor has neither id nor name, just its number.
struct Piso {
    RECORD
    FIELD(int, piso)
};

/// The floors of a pavilion; the array's key is the singular `piso`.
struct Pisos {
    RECORD
    FIELD(QList<Piso>, piso)
};

struct Habitacion {
    RECORD
    FIELD(int, id_habitacion)
    FIELD(QString, nombre_habitacion)
};

struct Habitaciones {
    RECORD
    FIELD(QList<Habitacion>, habitaciones)
};

struct Cama {
    RECORD
    FIELD(int, id_cama)
    FIELD(QString, ubicacion)
};

// Here `ubicacion` is the list of beds, while inside each Cama the same key is a text.
struct UbicacionCamas {
    RECORD
    FIELD(QString, message)
    FIELD(QList<Cama>, ubicacion)
};

struct Closet {
    RECORD
    FIELD(int, id_closet)
    FIELD(QString, ubicacion)
};

// As with the beds, `ubicacion` is the list here and a text in each item, but no message comes
// along.
struct UbicacionClosets {
    RECORD
    FIELD(QList<Closet>, ubicacion)
};

struct DatoUser {
    RECORD
    FIELD(QString, correo_usuario)
    FIELD(QString, telefono_usuario)
};

// One object under `datos`, not a list.
struct DatosUser {
    RECORD
    FIELD(DatoUser, datos)
};

// The service catalogue.

/// One alternative of a category. In the catalogue `descripcion_servicio` is a whole number as text (not 0 when
/// the alternative takes a text of the user's own); in a request it is the text typed for "Otro".
struct Servicio {
    RECORD
    FIELD(int, id_detalle)
    FIELD(int, id_servicio)
    FIELD(QString, nombre_servicio)
    FIELD(QString, descripcion_servicio)
    FIELD(QString, fecha_creacion)
};

// Serves the catalogue and also Solicitud, where a request holds a single category; the rating
// screen draws one bullet for each entry of `items`.
struct CategoriaServicio {
    RECORD
    FIELD(int, id_categoria)
    FIELD(QString, nombre_categoria)
    FIELD(QString, img_url_servicio)
    FIELD(QList<Servicio>, items)
};

// `servicios` is a list of categories here, one category in Solicitud, and a flat list of
// alternatives in GuardarNuevaSolicitud.
struct Servicios {
    RECORD
    FIELD(QList<CategoriaServicio>, servicios)
};

// Requests.

struct Foto {
    RECORD
    FIELD(int, id_foto)
    FIELD(QString, url_foto)
    FIELD(QString, fecha_creacion)
};

// Shared by the threads of requests and those of queries. `visto` is a text, unlike the boolean
// `nuevo_mensaje` of the records that own a thread.
struct Mensaje {
    RECORD
    FIELD(int, id_mensajeria)
    FIELD(int, id_remitente)
    FIELD(QString, mensaje)
    FIELD(QString, visto)
    FIELD(QString, fecha_creacion)
};

// One rating criterion, read with the request and posted back with the answer. The rating screen
// draws the name and the description as the question and writes the helmets into `puntuacion`; it
// leaves `calificacion` as it was read.
struct Calificacion {
    RECORD
    FIELD(int, id_solicitud_calificacion)
    FIELD(int, id_calificacion)
    FIELD(QString, nombre_calificacion)
    FIELD(QString, descripcion_calificacion)
    FIELD(int, calificacion)
    FIELD(QString, fecha_creacion)
    FIELD(int, puntuacion)
};

// One request with all that hangs from it. `codigo_solicitud` is the text shown to the worker,
// while `id_solicitud` is the number that posted bodies use to name the request.
struct Solicitud {
    RECORD
    FIELD(int, id_solicitud)
    FIELD(int, id_usuario)
    FIELD(QString, codigo_solicitud)
    FIELD(QString, descripcion_solicitud)
    FIELD(QString, fecha_creacion)
    FIELD(QString, fecha_modificacion)
    FIELD(QString, fecha_eliminacion)
    FIELD(int, id_estado)
    FIELD(QString, nombre_estado)
    FIELD(int, id_habitacion)
    FIELD(QString, nombre_habitacion)
    FIELD(QString, nombre_pabellon)
    FIELD(int, id_cama)
    FIELD(QString, cama)
    FIELD(QString, closet)
    FIELD(QString, tipo_solicitud)
    FIELD(CategoriaServicio, servicios)
    FIELD(QList<Foto>, fotos)
    FIELD(QList<Mensaje>, mensajes)
    FIELD(QList<Calificacion>, calificaciones)
    FIELD(bool, nuevo_mensaje)
};

// Also the reply to the check for pending ratings, where an empty list means that there is nothing
// to rate.
struct Solicitudes {
    RECORD
    FIELD(QList<Solicitud>, solicitudes)
};

// A single request under the singular key, unlike the list in Solicitudes.
struct SolicitudActivaFinal {
    RECORD
    FIELD(Solicitud, solicitud)
};

// `solicitud` is a plain text here, not the record that SolicitudActivaFinal holds under the same
// key.
struct CodigoSolicitud {
    RECORD
    FIELD(QString, message)
    FIELD(QString, solicitud)
};

// `solicitudes` is a number here, not a list.
struct ContadorSolicitud {
    RECORD
    FIELD(int, solicitudes)
};

// Queries and suggestions.

struct ConsultaySugerencia {
    RECORD
    FIELD(QString, titulo_asunto)
    FIELD(int, id_consulta_sugerencia)
    FIELD(QString, fecha_creacion)
    FIELD(QString, fecha_modificacion)
    FIELD(int, tipo_solicitud)
    FIELD(bool, nuevo_mensaje)
};

// `mensajes` holds the queries themselves here, the messages of one thread in
// ConsultaYSugerenciaChat, and a number in ContadorMensajes.
struct ListaConsultaYSugerencias {
    RECORD
    FIELD(QString, message)
    FIELD(QList<ConsultaySugerencia>, mensajes)
};

struct ConsultaYSugerenciaChat {
    RECORD
    FIELD(QList<Mensaje>, mensajes)
};

struct ContadorMensajes {
    RECORD
    FIELD(QString, message)
    FIELD(int, mensajes)
};

// Good practices.

struct Tip {
    // The id is a text, unlike the numeric ids of the other records.
    RECORD
    FIELD(QString, id_convivencia)
    FIELD(QString, titulo_convivencia)
    FIELD(QString, url_convivencia)
};

struct Tips {
    RECORD
    FIELD(QList<Tip>, tips)
};

struct Reglamento {
    RECORD
    FIELD(QString, reglamento)
};

// `visto` is a text in which "0" stands for a warning not seen yet, the value that makes a list
// row show its marker.
struct Advertencia {
    RECORD
    FIELD(int, id_advertencia)
    FIELD(int, id_usuario_fk)
    FIELD(QString, codigo_advertencia)
    FIELD(QString, descripcion_advertencia)
    FIELD(QString, url_img_advertencia)
    FIELD(QString, fecha_creacion)
    FIELD(QString, visto)
};

struct Advertencias {
    RECORD
    FIELD(QList<Advertencia>, advertencias)
};

struct VistosAdvertencias {
    RECORD
    FIELD(QString, message)
    FIELD(bool, no_visto)
};

// Posted bodies.

struct GuardarFoto {
    RECORD
    FIELD(QString, foto)
    FIELD(QString, formato)
};

// Places go out as ids alone, without the names that a Solicitud brings back.
struct GuardarNuevaSolicitud {
    RECORD
    FIELD(int, id_usuario)
    FIELD(int, id_turno)
    FIELD(int, id_team)
    FIELD(int, id_habitacion)
    FIELD(int, id_cama)
    FIELD(int, id_closet)
    FIELD(QList<Servicio>, servicios)
    FIELD(QString, detalle_solicitud)
    FIELD(QList<GuardarFoto>, fotos_solicitud)
};

struct GuardarCorreoTelefono {
    RECORD
    FIELD(int, id_usuario)
    FIELD(QString, correo)
    FIELD(QString, telefono)
};

// The criteria go back as whole records copied from the request, with their ids, and just
// `puntuacion` filled in by the rating screen.
struct GuardarSolicitudData {
    RECORD
    FIELD(int, id_usuario)
    FIELD(int, id_solicitud)
    FIELD(QList<Calificacion>, calificaciones)
};

struct GuardarMensajeSolicitud {
    RECORD
    FIELD(int, id_usuario)
    FIELD(int, id_solicitud)
    FIELD(QString, mensaje)
    FIELD(QString, foto_mensaje)
    FIELD(QString, foto_formato)
};

// Differs from GuardarMensajeSolicitud only in the key that names the thread.
struct GuardarMensajeConsultaSugerencia {
    RECORD
    FIELD(int, id_usuario)
    FIELD(int, id_consulta_sugerencia)
    FIELD(QString, mensaje)
    FIELD(QString, foto_mensaje)
    FIELD(QString, foto_formato)
};

struct GuardarNuevaConsultaSugerencia {
    RECORD
    FIELD(int, id_usuario)
    FIELD(int, id_tipo)
    FIELD(QString, asunto)
    FIELD(QString, mensaje)
};

// The three seen marks share this shape: the user and the id of what he has seen.
struct MarcarVistoMSJ {
    RECORD
    FIELD(int, id_usuario)
    FIELD(int, id_solicitud)
};

struct MarcarVistoCyS {
    RECORD
    FIELD(int, id_usuario)
    FIELD(int, id_consulta_sugerencia)
};

struct MarcarVistoAdvertencia {
    RECORD
    FIELD(int, id_usuario)
    FIELD(int, id_advertencia)
};

} // namespace Hoteleria
} // namespace QN
