#pragma once

#include "engine/Record.h"

#include <QList>
#include <QString>

/// What the home screen reads from its web services and from deep links.
namespace HomeObject {

/// A deep link: the module to open and one item inside it ("-1": none).
struct PushShortcut {
    RECORD
    FIELD(int, id_modulo)
    FIELD(QString, id_item)
};

/// The one-time token of a breakfast sign-up or complaints-book page.
struct TokenSolicitud {
    RECORD
    FIELD(QString, message)
    FIELD(QString, token)
};

/// The address of the academy page.
struct AcademyUrl {
    RECORD
    FIELD(QString, url)
};

/// One news banner of the carousel.
struct MainImageScrollItem {
    RECORD
    FIELD(int, id)
    FIELD(QString, titulo)
    FIELD(QString, imagen)
    FIELD(QString, fecha)
    FIELD(bool, visto)
    FIELD(int, formato_app)
};

struct MainImageScrollData {
    RECORD
    FIELD(QList<MainImageScrollItem>, Noticias)
};

/// One cell of the module grid as the scene shows it: a module button or an empty filler.
struct ModuleSlot {
    RECORD
    FIELD(int, button, -1)
    FIELD(int, idData)
    FIELD(QString, label)
    FIELD(QString, icon)
    FIELD(bool, blocked)
    FIELD(bool, empty)
    FIELD(bool, highlight)
    FIELD(int, page)
    FIELD(int, row)
    FIELD(int, column)
};

} // namespace HomeObject
