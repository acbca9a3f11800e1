#pragma once

#include "engine/Record.h"

#include <QList>
#include <QString>

/// What the vote service sends: the election, its texts and its candidates by category.
namespace QNVotaObject {

struct QNVotaCandidatos {
    RECORD
    FIELD(int, id_candidato)
    FIELD(QString, id_usuario)
    FIELD(QString, nombre_usuario)
    FIELD(QString, apellido_paterno)
    FIELD(QString, apellido_materno)
    FIELD(QString, nombre_cargo)
};

struct QNVotaCandidatosCategoria {
    RECORD
    FIELD(QString, candidato_titulo)
    FIELD(QList<QNVotaCandidatos>, candidatos)
};

/// `estado_usuario` 1: the user may vote; anything else shows the closing area.
struct QNVotaInfo {
    RECORD
    FIELD(QString, titulo)
    FIELD(QString, id_votacion)
    FIELD(QString, descripcion)
    FIELD(int, estado_usuario)
    FIELD(int, maximo_respuestas)
    FIELD(QString, titulo_encuesta)
    FIELD(QString, votar_boton)
    FIELD(QString, votar_error_respuestas_faltantes)
    FIELD(QString, atencion_texto)
    FIELD(QString, exito_texto)
    FIELD(QString, imagen_logo)
    FIELD(QList<QNVotaCandidatosCategoria>, candidatos_categoria)
};

struct QNVotaInfoData {
    RECORD
    FIELD(QNVotaInfo, qnvota)
};

} // namespace QNVotaObject
