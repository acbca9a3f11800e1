#pragma once

#include "engine/Record.h"

#include <QList>
#include <QString>

namespace PopupObject {

/// The announcement that the services choose for the user.
struct popupSub {
    RECORD
    FIELD(int, id)
    FIELD(QString, titulo)
    FIELD(QString, url_img)
    FIELD(QString, fecha_inicio)
    FIELD(QString, fecha_termino)
    FIELD(int, estado)
    FIELD(QString, url)
    FIELD(bool, no_mostrar)
};

struct PopInfoes {
    RECORD
    FIELD(std::optional<popupSub>, popup)
};

/// Unseen items of one module.
struct Visto {
    RECORD
    FIELD(int, id)
    FIELD(int, cantidad)
};

struct MainVistoData {
    RECORD
    FIELD(QList<Visto>, vistos)
};

/// 0: birthday today and greeting not dismissed; 1: dismissed; 2: no birthday today.
struct Cumple {
    RECORD
    FIELD(int, birthday, -1)
};

/// Protective-equipment requests that wait for the supervisor's decision.
struct RetiroDataBasic {
    RECORD
    FIELD(int, epp_espera)
};

} // namespace PopupObject
