#pragma once

#include "engine/Record.h"

#include <QImage>
#include <QList>
#include <QString>

/// What the gallery reads: its packaged month colours, and the services' months, galleries and photos.
namespace GaleriaObject {

/// The month buttons' colours: one per month, January first, with the opacities of the enabled and disabled
/// states.
struct ColorData {
    RECORD
    FIELD(double, alpha, 1)
    FIELD(QList<QString>, colorList)
    FIELD(QList<double>, disabledAlpha)
};

/// One month of a year: whether it holds galleries and whether the user has seen them.
struct Mes {
    RECORD
    FIELD(int, galeria_mes)
    FIELD(bool, visto)
};

struct MesesData {
    RECORD
    FIELD(int, status)
    FIELD(QList<Mes>, meses)
};

/// One gallery of a month.
struct ListObj {
    RECORD
    FIELD(int, id)
    FIELD(QString, nombre)
    FIELD(int, cuenta)
    FIELD(QString, videoUrl)
    FIELD(bool, visto)
};

struct ListData {
    RECORD
    FIELD(int, status)
    FIELD(QList<ListObj>, galerias)
};

/// One photo of a gallery, with its full picture once downloaded: kept for as long as the gallery is open.
struct GalleryItem {
    RECORD
    FIELD(int, id_imagen)
    FIELD(QString, title)
    FIELD(QString, urloriginal)
    FIELD(QString, urlminiatura)

public:
    bool isLoadingImage = false;
    QImage tex;
};

struct GalleryData {
    RECORD
    FIELD(int, status)
    FIELD(QList<GalleryItem>, imagenes)
};

} // namespace GaleriaObject
