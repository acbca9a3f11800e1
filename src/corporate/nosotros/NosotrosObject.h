/*
 * Holds the plain records that the about-us topics are read into, with no behaviour of their own.
 * Simple topics are flat sets of texts, while the others nest: a HistoriaData lists years and each
 * year lists its milestones, a PropiedadData embeds three CompanyData blocks, and an EquipoData
 * lists its members.
 */
#pragma once

#include "engine/Record.h"

#include <QImage>
#include <QList>
#include <QString>

/// What the about-us service sends for each topic: location, who we are, history, owners and executive team.
namespace NosotrosObject {

struct UbicacionData {
    RECORD
    FIELD(QString, ubicacion_titulo)
    FIELD(QString, ubicacion_info)
};

struct QuienesData {
    RECORD
    FIELD(QString, quienes_intro)
    FIELD(QString, quienes_info)
    FIELD(QString, quienes_vision)
    FIELD(QString, quienes_mision)
    FIELD(QString, img_cultura)
    FIELD(QString, img_excelencia)
    FIELD(QString, img_cobre)
    FIELD(QString, titulo_cultura)
    FIELD(QString, titulo_excelencia)
    FIELD(QString, titulo_cobre)
};

struct HistoriaHito {
    RECORD
    FIELD(QString, hito_titulo)
    FIELD(QString, hito_info)
};

struct Anio {
    RECORD
    FIELD(QString, anio)
    FIELD(QList<HistoriaHito>, hitos)
};

struct HistoriaData {
    RECORD
    FIELD(QList<Anio>, historia_anio)
};

struct CompanyData {
    RECORD
    FIELD(QString, info)
    FIELD(QString, color)
};

struct PropiedadData {
    RECORD
    FIELD(QString, propiedad_info)
    FIELD(CompanyData, varn_info)
    FIELD(CompanyData, oltessa_mm)
    FIELD(CompanyData, oltessa_corp)
};

// The member's `img` is text taken from the record, while `img_tex` holds the pixels. The latter
// is a plain member outside the FIELD entries, so a new member starts with a null image.
struct EquipoMiembro {
    RECORD
    FIELD(int, id)
    FIELD(QString, nombre)
    FIELD(QString, nombre_boton)
    FIELD(QString, color_hex)
    FIELD(QString, encargado)
    FIELD(QString, img)
    FIELD(QString, info)

public:
    /// The downloaded photo; null while it has not arrived.
    QImage img_tex;
};

struct EquipoData {
    RECORD
    FIELD(QString, equipo_url_icon)
    FIELD(QList<EquipoMiembro>, equipo_list)
};

} // namespace NosotrosObject
