#pragma once

#include <QString>
#include <QVariantMap>

namespace Reco {

/// One person row of the giving screens: a search result, a chosen recipient or a group member. `key` tells
/// two rows of the same person (or of namesakes) apart, so a tap removes the row tapped and no other.
struct ReconocerItem {
    int key = 0;
    int id_usuario = 0;
    QString nombre_usuario;
    QString apellido_usuario;
    QString rut;
    QString cargo;
    QString nombre_sucursal;
    QString url_foto;
    QString nombre_sociedad;
    int total_recon = 0;
    QString player_id;
    int current_level = 0;
    QString id_externo;

    /// The row's text in the programme's markup.
    QString InfoText() const
    {
        return u"<font=Display-Bold>"_qs + nombre_usuario + u' ' + apellido_usuario + u"</font>\n"_qs + cargo + u'\n'
            + nombre_sucursal;
    }
    QVariantMap ToMap() const
    {
        return {{"key", key},
                {"id_usuario", id_usuario},
                {"nombre", (nombre_usuario + u' ' + apellido_usuario).trimmed()},
                {"cargo", cargo},
                {"lugar", nombre_sucursal},
                {"foto", url_foto},
                {"externo", !id_externo.isEmpty()}};
    }
};

} // namespace Reco
