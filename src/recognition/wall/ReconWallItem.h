#pragma once

#include "recognition/client/ReconObject.h"

#include <QDateTime>
#include <QString>

namespace Reco {

/// One row of the wall as it is bound to its recognition: the names, texts and picture addresses that the row
/// shows and that its pop-up and the profile opened from it read.
struct ReconWallItem {
    /// What the row's round picture shows until, or instead of, a download.
    enum class Avatar { Person, Group, Download };

    int mItemDataIndex = -1;
    /// 1 individual, 2 group.
    int modalidad = 1;
    /// 1 when the row shows the recognition's photo.
    int tipo = 0;
    int id_reconocimiento = 0;
    int id_reconocido = 0;
    int id_reconocedor = 0;
    int zelta_vovev = 1;
    int interno_externo = 1;
    int cantidad = 0;
    bool liked = false;
    /// The signed-in user gave it: no like picture, no like.
    bool propio = false;
    /// The value's name: the title of the recognition.
    QString nombre_reconocedor;
    QString nombre_reconocido;
    QString nombre_cargo_reconocido;
    QString nombre_sucursal_reconocido;
    QString nombre_grupo;
    QString nombre_lider;
    QString conducta;
    QString comentario;
    QString url_foto_reconocido;
    /// The giver's picture.
    QString url_foto_reconocido_externo;
    QString url_foto_grupo;
    QString url_foto_descripcion;
    /// The row's sentence, in the app's markup.
    QString mNameText;
    /// The likes, in the app's markup.
    QString cantidadText;
    /// When it was given, relative to now; empty when the date is missing or unreadable.
    QString fecha;
    Avatar avatar = Avatar::Person;
    /// The address of the round picture, when it is downloaded.
    QString avatarUrl;

    /// Binds wall recognition `index` for the user `viewer`, at `now`.
    static ReconWallItem SetItemData(const UsuariosReconocidosInternosExternos& r, int index, int viewer,
                                     const QDateTime& now);
    /// Whether a recognition's photo is shown: an address that is not the service's "sin imagen".
    static bool HasPhoto(const UsuariosReconocidosInternosExternos& r);
    /// The recipient's name as the wall writes it.
    static QString Nombre(const ReconocidoInternalExternal& p, int interno_externo);
    /// "+n" and the like picture, lit or not.
    static QString Likes(int cantidad, bool liked);
    /// The wall's date: minutes and hours for today, else day and month, and the year once a year has passed.
    static QString Fecha(const QString& fecha, const QDateTime& now);
    /// A date of the service, or an invalid one.
    static QDateTime Parse(const QString& fecha);
    /// Day with two digits, " de " and the month's full Spanish name, with " del " and the year when asked.
    static QString DiaMes(const QDate& day, bool conAnio);
};

} // namespace Reco
