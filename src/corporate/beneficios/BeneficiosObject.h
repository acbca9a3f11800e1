#pragma once

#include "engine/Record.h"

#include <QList>
#include <QString>

/// What the benefits services send: a category's list and a benefit's detail.
namespace BeneficiosObject {

struct BeneficiosButtonData {
    RECORD
    FIELD(int, id_beneficios)
    FIELD(QString, titulo_beneficio)
    FIELD(QString, url_formulario)
};

struct BeneficiosData {
    RECORD
    FIELD(int, status)
    FIELD(QList<BeneficiosButtonData>, beneficios)
};

struct Data {
    RECORD
    FIELD(int, status)
    FIELD(int, id_beneficios)
    FIELD(QString, titulo_beneficio)
    FIELD(QString, img_url_beneficio)
    FIELD(QString, descripcion_beneficio)
    FIELD(QString, mas_info)
    FIELD(QString, url)
};

struct BeneficiosDetalleData {
    RECORD
    FIELD(Data, beneficio)
};

/// One row of a list as the screen shows it.
struct BeneficiosButton {
    RECORD
    FIELD(int, id)
    FIELD(QString, titulo)
    FIELD(bool, isFormulario)
    FIELD(bool, separator)
    FIELD(QString, url)
};

} // namespace BeneficiosObject
