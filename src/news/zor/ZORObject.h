/*
 * Holds the three replies of the programme as plain records, each with an outer Data struct whose
 * single field wraps the content. ZORManager keeps one of each and fills its row models for the
 * view with them.
 */
#pragma once

#include "engine/Record.h"

#include <QList>
#include <QString>

/// What the ZOR programme's services send: the start screen, the forms and the question categories.
namespace ZORObject {

// Both colours stay text here; ZORManager::ConvertColor turns such text into a colour and has a
// fallback for what it can't read.
struct ZORCategoria {
    RECORD
    FIELD(QString, titulo)
    FIELD(QString, url)
    FIELD(QString, img_icono)
    FIELD(QString, color_fondo)
    FIELD(QString, color_letra)
};

struct ZORContacto {
    RECORD
    FIELD(QString, trabajador)
    FIELD(QString, cargo)
    FIELD(QString, correo)
    FIELD(QString, telefono)
    FIELD(QString, img_perfil)
};

struct ZORBase {
    RECORD
    FIELD(QString, titulo_app)
    FIELD(QString, mensaje_app)
    FIELD(QList<ZORCategoria>, categorias)
    FIELD(QList<ZORContacto>, mesa_ayuda)
};

struct ZORBaseData {
    RECORD
    FIELD(ZORBase, bienvenida)
};

struct ZORFormularioItem {
    RECORD
    FIELD(QString, titulo)
    FIELD(QString, img_url)
    FIELD(QString, url)
};

struct ZORFormularios {
    RECORD
    FIELD(QString, texto_up)
    FIELD(QString, texto_down)
    FIELD(QString, img_video)
    FIELD(QString, video_url)
    FIELD(QList<ZORFormularioItem>, formularios)
};

// The name repeats on two levels: the buttons are at formularios.formularios, beside the texts and
// the video of the inner record.
struct ZORFormulariosData {
    RECORD
    FIELD(ZORFormularios, formularios)
};

struct FaqCategoria {
    RECORD
    FIELD(QString, titulo)
    FIELD(int, id)
    FIELD(bool, isHTML)
    FIELD(QString, url)
    FIELD(QString, color_fondo)
    FIELD(QString, color_letra)
};

struct ZORFaqCategoriaData {
    RECORD
    FIELD(QList<FaqCategoria>, categorias)
};

} // namespace ZORObject
