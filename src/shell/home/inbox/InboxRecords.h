#pragma once

#include "engine/Record.h"

#include <QList>
#include <QString>

namespace InboxObject {

struct Modulo {
    RECORD
    FIELD(int, id)
    FIELD(QString, nombre)
};

/// One push notification sent to the user.
struct Notificaciones {
    RECORD
    FIELD(int, id)
    FIELD(QString, mensaje)
    FIELD(QString, fecha)
    FIELD(Modulo, modulo)
};

/// The notification list, newest first.
struct NotificacionesData {
    RECORD
    FIELD(QList<Notificaciones>, notificaciones)
};

/// How many notifications the user has not seen.
struct NotiVistoData {
    RECORD
    FIELD(int, notificacion)
};

/// One row of the inbox as it is shown.
struct NotificationItem {
    RECORD
    FIELD(int, id, -1)
    FIELD(int, sectionID, -1)
    FIELD(QString, mensaje)
    FIELD(QString, fecha)
    FIELD(QString, seccion)
    FIELD(QString, icon)
};

} // namespace InboxObject
