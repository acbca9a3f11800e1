#pragma once

#include "engine/Record.h"

#include <QImage>
#include <QList>
#include <QString>

/// What the marketplace's web services send.
namespace BazarObject {

/// One article of the catalogue.
struct BazarListItem {
    RECORD
    FIELD(int, id)
    FIELD(QString, nombre)
    /// The price, a whole number in digits.
    FIELD(QString, valor)
    FIELD(int, categoria)
    FIELD(QString, portada)

public:
    /// The article's position in the full list, filled by the app.
    int index = 0;
};

struct BazarListData {
    RECORD
    FIELD(QList<BazarListItem>, productos)
};

/// The seller of an article.
struct BazarContacto {
    RECORD
    FIELD(int, id)
    FIELD(QString, primer_nombre_usuario)
    FIELD(QString, segundo_nombre_usuario)
    FIELD(QString, tercer_nombre_usuario)
    FIELD(QString, apellido_pat_usuario)
    FIELD(QString, apellido_mat_usuario)
    FIELD(QString, nombre_lugar_trabajo)
    FIELD(QString, sociedad)
    FIELD(QString, correo_usuario)
    FIELD(QString, telefono_usuario)
    FIELD(QString, img_perfil_usuarioimg)
    FIELD(QString, token)
};

struct DetallePic {
    RECORD
    FIELD(QString, url)
    FIELD(QString, nombre)
};

struct DetalleBase {
    RECORD
    FIELD(QString, descripcion)
    FIELD(QList<DetallePic>, imagenes)
    FIELD(int, cantidad_disponible)
    FIELD(BazarContacto, contacto)
    FIELD(int, categoria)
};

/// An article's detail: also what the edit form loads.
struct BazarDetalleData {
    RECORD
    FIELD(std::optional<DetalleBase>, producto)
};

/// One of the user's own articles.
struct BazarStatus {
    RECORD
    FIELD(int, id)
    FIELD(QString, nombre)
    FIELD(int, cantidad)
    FIELD(QString, valor)
    FIELD(QString, fecha)
    FIELD(int, pedidos)
};

struct BazarStatusData {
    RECORD
    FIELD(QList<BazarStatus>, estado)
};

/// An order that a buyer placed on an article.
struct BazarStatusOrder {
    RECORD
    FIELD(int, id)
    FIELD(QString, primer_nombre)
    FIELD(QString, segundo_nombre)
    FIELD(QString, apellido_paterno)
    FIELD(QString, apellido_materno)
    FIELD(QString, email)
    FIELD(QString, telefono)
    FIELD(int, cantidad_comprada)
    /// 1 pending, 2 accepted, 3 rejected.
    FIELD(int, id_bazar_pr_estado_fk)
    FIELD(QString, token)
    FIELD(int, id_bazar_comprador)
};

struct BazarStatusOrderData {
    RECORD
    FIELD(QList<BazarStatusOrder>, pedidos)
};

} // namespace BazarObject
