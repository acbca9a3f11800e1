#pragma once

#include "engine/Record.h"

#include <QColor>
#include <QList>
#include <QString>

/// What the wellbeing service sends: the categories, a category's classes or links, the diversity topics with
/// their video, and a topic's content.
namespace BienestarObject {

struct BienestarCategoria {
    RECORD
    FIELD(int, id)
    FIELD(QString, titulo)
    FIELD(QString, icono_url)
};

struct BienestarCategoriaData {
    RECORD
    FIELD(QString, titulo)
    FIELD(QString, intro)
    FIELD(QList<BienestarCategoria>, bienestar)
};

struct BienestarSubItem {
    RECORD
    FIELD(QString, titulo)
    FIELD(QString, texto)
    FIELD(QString, img_url)
    FIELD(QString, url)
};

struct BienestarItem {
    RECORD
    FIELD(QString, titulo)
    FIELD(QString, texto)
    FIELD(QString, img_url)
    FIELD(QString, url)
    FIELD(QList<BienestarSubItem>, sub_elementos)
};

/// A class list (each item a class, its links in `sub_elementos`) or a link list (each item a link).
struct BienestarListData {
    RECORD
    FIELD(QList<BienestarItem>, bienestar)
};

struct TopVideo {
    RECORD
    FIELD(QString, thumb)
    FIELD(QString, video_url)
};

struct BienestarDiversidadItem {
    RECORD
    FIELD(int, id)
    FIELD(QString, titulo)
    /// The tile's colour as an HTML colour text.
    FIELD(QString, texto)
    FIELD(QString, img_url)

public:
    QColor color;
    void ConvertColor();
};

struct BienestarDiversidadItemList {
    RECORD
    FIELD(TopVideo, top_video)
    FIELD(QList<BienestarDiversidadItem>, bienestar)

public:
    void ConvertColor()
    {
        for (BienestarDiversidadItem& item : bienestar)
            item.ConvertColor();
    }
};

struct BienestarDiversidadContenidoItem {
    RECORD
    FIELD(QString, titulo)
    FIELD(QString, texto)
    FIELD(QList<BienestarSubItem>, sub_elementos)
};

struct BienestarDiversidadContenidoData {
    RECORD
    FIELD(QList<BienestarDiversidadContenidoItem>, diversidad_inclusion)
};

} // namespace BienestarObject
