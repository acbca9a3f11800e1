#pragma once

#include "recognition/client/ReconObject.h"

#include <QDateTime>
#include <QString>

namespace Reco {

/// One row of a profile's list, bound to its recognition: a received one (`recibido`) or a sent one.
struct ItemReconocimiento {
    enum Tipo { recibido = 0, enviado = 1 };

    Tipo tipo = recibido;
    QString urlFotoPerfil;
    /// The row sentence, in the app's markup.
    QString textoItemText;
    QString fechaText;
    QString cantidadLikesText;
    QString nombre;
    QString nombre_lider;
    int id_reconocimiento = 0;
    int id_reconocido_fk = 0;
    int id_reconocedor_fk = 0;
    QString url_imagen;
    QString comentario;
    QString conducta;
    QString fecha_reconocimiento;
    int cantidad_likes = 0;
    bool is_like = false;
    /// The value's name: the title of the recognition.
    QString nombre_reconocedor;
    QString nombre_reconocido;
    QString nombre_sucursal_reconocido;
    QString nombre_cargo_reconocido;
    QString nombre_grupo;
    int zelta_vovev = 1;
    int internal_external = 1;
    QList<ReconocidoInternalExternal> participantes;
    /// The giver as the service describes him.
    ReconocedorInternalExternal reconocedor;
    int modalidad = 1;

    /// Binds recognition `r` of a list of kind `tipoReco` (0 received, 1 sent); `propia` tells that the
    /// received list is the signed-in user's own.
    static ItemReconocimiento SetData(const UsuariosReconocidosInternosExternos& r, int tipoReco, bool propia,
                                      const QDateTime& now);
    /// Day and month, with " del " and the year once 365 days have passed; empty when unreadable.
    static QString Fecha(const QString& fecha, const QDateTime& now);
};

} // namespace Reco
