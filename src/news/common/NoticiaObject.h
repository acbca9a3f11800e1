#pragma once

#include "engine/Record.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>

/// What the news services send: the list pages and the detail of one item.
namespace NoticiaObject {

struct NotImagenes {
    RECORD
    FIELD(QString, imagen_cuerpo_1)
    FIELD(QString, imagen_cuerpo_2)
    FIELD(QString, imagen_cuerpo_3)
    FIELD(QString, imagen_cuerpo_full)
};

/// One item of a list page.
struct NotListaData {
    RECORD
    FIELD(int, id)
    FIELD(QString, titulo)
    FIELD(int, formato_app)
    FIELD(int, tipo)
    FIELD(NotImagenes, imagenes)
    FIELD(bool, visto)
    FIELD(QString, fecha)
    FIELD(QString, imagen)
};

/// The first page of the list.
struct MainListNotData {
    RECORD
    FIELD(QList<NotListaData>, Noticias)
};

/// A following page: the same shape as the first.
struct TempListNotData {
    RECORD
    FIELD(QList<NotListaData>, Noticias)
};

struct Imagenes {
    RECORD
    FIELD(QString, imagen_cuerpo_2)
    FIELD(QString, imagen_cuerpo_3)
    FIELD(QString, imagen_cuerpo_full)
    FIELD(QString, url_full)
};

/// The author of a reporter's note.
struct Usuario {
    RECORD
    FIELD(QString, nombre)
    FIELD(QString, apellido)
    FIELD(QString, car)
    FIELD(QString, url_img)
};

struct NoticiaDetalleData {
    RECORD
    FIELD(QString, texto_noticia)
    FIELD(QString, url_video)
    FIELD(Imagenes, imagen)
    FIELD(Usuario, usuario)
};

struct MainNoticiaDetalleData {
    RECORD
    FIELD(std::optional<NoticiaDetalleData>, Noticia)
};

/// An item of the loaded list with what the app adds to it for the visit.
struct NoticiaItem {
    NotListaData data;
    /// The title as two lines, the first in bold.
    QString tituloConvert;
    /// That title as the list and the detail show it.
    QString tituloHtml;
    /// The publication day; invalid when `fecha` could not be read.
    QDate fechaConvert;
    /// The list picture, once downloaded.
    QImage textura;
    /// The colour slot, given when the row is first shown; -1 until then.
    int interval = -1;
};

} // namespace NoticiaObject
