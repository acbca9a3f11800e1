#pragma once

#include "engine/State.h"
#include "logistics/lodging/HoteleriaObject.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The detail of one of the worker's warnings: its title, date, text and picture.
class AdvertenciaViewer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by good practices")
    STATE(bool, shown, false)
    STATE(QString, titular)
    STATE(QString, detalle)
    STATE(QString, fecha)
    /// The picture's address; empty hides the picture area.
    STATE(QString, imagen)

public:
    explicit AdvertenciaViewer(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    /// The warning shown.
    QN::Hoteleria::Advertencia advertencia;

    void SetearInfo(const QN::Hoteleria::Advertencia& adv)
    {
        advertencia = adv;
        titular = adv.codigo_advertencia;
        detalle = adv.descripcion_advertencia;
        fecha = adv.fecha_creacion;
        // Another warning's picture never shows under this one: the area follows this warning's address alone.
        imagen = adv.url_img_advertencia;
        shown = true;
    }
    Q_INVOKABLE void Cerrar() { shown = false; }
};
