/*
 * Defines plain data records without behaviour. The `Main...` types are whole replies or the body
 * of one, and the other types are the entries and blocks nested in them. SeguridadManager keeps
 * one public member for each area's reply, and `status` starts at -1, so a record that nothing has
 * filled yet does not count as loaded.
 */
#pragma once

#include "engine/Record.h"

#include <QList>
#include <QString>

/// What the safety services send: incidents, campaigns, the joint committee and the observers.
namespace SeguridadObject {

// One row of the list, despite the plural name; the list itself is
// `MainIncidentesListData::incidentes`.
struct IncidentesList {
    RECORD
    FIELD(int, id_incidente)
    FIELD(QString, titulo_incidente)
};

/// A list reply: `status` above 0 keeps it for the visit.
struct MainIncidentesListData {
    RECORD
    FIELD(int, status, -1)
    FIELD(QString, version)
    FIELD(QList<IncidentesList>, incidentes)
};

struct IncidenteContexto {
    RECORD
    FIELD(QString, nombre_incidente)
    FIELD(QString, fecha_incidente)
    FIELD(QString, hora_incidente)
    FIELD(QString, posicion)
    FIELD(QString, edificio_incidente)
};

struct IncidenteInfo {
    RECORD
    FIELD(QString, numero_incidente)
    FIELD(QString, nivel_incidente)
    FIELD(QString, area_incidente)
    FIELD(QString, descripcion_incidente)
};

struct Accion {
    RECORD
    FIELD(QString, descripcion_accion)
};

struct Causa {
    RECORD
    FIELD(QString, descripcion_causa)
};

struct Aprendizaje {
    RECORD
    FIELD(QString, descripcion_aprendizaje)
};

// Both action lists share the `Accion` type, while causes and learnings have types of their own
// because their text sits under a different field name.
struct MainIncidenteData {
    RECORD
    FIELD(int, status, -1)
    FIELD(int, id)
    FIELD(IncidenteContexto, contexto)
    FIELD(IncidenteInfo, info)
    FIELD(QString, resumen)
    FIELD(QString, img_url_incidente)
    FIELD(QList<Accion>, acciones)
    FIELD(QList<Causa>, posterior_causas)
    FIELD(QList<Accion>, posterior_acciones)
    FIELD(QList<Aprendizaje>, aprendizaje)
};

// The detail is nested under `incidente`, so its `status` lies one level deeper than in the list
// replies. SeguridadManager::incidenteData has the type of the inner record, not of this wrapper.
struct MainIncidente {
    RECORD
    FIELD(MainIncidenteData, incidente)
};

struct Campanias {
    RECORD
    FIELD(int, id_campania)
    FIELD(QString, titulo_campania)
    FIELD(QString, url)
    /// Exactly "URL" (a page inside the app) or "PDF" (a document outside it).
    FIELD(QString, formato_tipo)
};

struct MainCampaniasData {
    RECORD
    FIELD(int, status, -1)
    FIELD(QString, version)
    FIELD(QList<Campanias>, campanias)
};

// Used once for the workers and once for the company: two sides with two lists each make four
// groups of names.
struct PanelRepresentantesData {
    RECORD
    FIELD(QList<QString>, representantes)
    FIELD(QList<QString>, suplentes)
};

struct MainRepresentantesData {
    RECORD
    FIELD(int, status, -1)
    FIELD(QString, version)
    FIELD(QString, info)
    FIELD(QString, contacto)
    FIELD(PanelRepresentantesData, trabajadores)
    FIELD(PanelRepresentantesData, empresa)
};

struct MainObservadoresData {
    RECORD
    FIELD(int, status, -1)
    FIELD(QString, version)
    FIELD(QString, info)
    FIELD(QList<QString>, observaciones)
};

} // namespace SeguridadObject
