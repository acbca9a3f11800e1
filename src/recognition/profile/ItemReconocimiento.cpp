/*
 * Turns one recognition from the service into a row ready for display. Most fields are copied;
 * position, place and group depend on modalidad and on whether the recipient is internal, and the
 * sentence depends on the list's direction. Names, dates and likes are formatted by ReconWallItem,
 * and the caller passes in the current time.
 */
#include "recognition/profile/ItemReconocimiento.h"

#include "recognition/wall/ReconWallItem.h"

namespace Reco {

QString ItemReconocimiento::Fecha(const QString& fecha, const QDateTime& now)
{
    const QDateTime when = ReconWallItem::Parse(fecha);
    if (!when.isValid())
        return {};
    // Counts whole days, so 364 days and 23 hours still give 364 and no year. A date later than
    // `now` counts as 0 days.
    const qint64 days = std::max<qint64>(0, when.secsTo(now)) / 86400;
    return ReconWallItem::DiaMes(when.date(), days >= 365);
}

ItemReconocimiento ItemReconocimiento::SetData(const UsuariosReconocidosInternosExternos& r, int tipoReco, bool propia,
                                               const QDateTime& now)
{
    ItemReconocimiento row;
    // Only the first recipient feeds the name, position and picture; an empty list gives a default
    // one instead of reading past the end. The full list is kept in `participantes`.
    const ReconocidoInternalExternal p = r.reconocido.isEmpty() ? ReconocidoInternalExternal{} : r.reconocido.first();
    const bool interno = r.interno_externo == 1;
    row.tipo = tipoReco != 0 ? enviado : recibido;
    row.id_reconocimiento = r.id;
    row.id_reconocido_fk = p.id_usuario;
    row.id_reconocedor_fk = r.id_reconocedor;
    row.modalidad = r.tipo_rec;
    row.url_imagen = r.url_img;
    row.conducta = r.nombre_comportamiento;
    row.comentario = r.comentario;
    row.fecha_reconocimiento = r.fecha;
    row.cantidad_likes = r.cantidad_likes;
    row.is_like = r.megusta;
    // Despite its name this field takes the value's name; the giver's name goes to `nombre_lider`.
    row.nombre_reconocedor = r.nombre_valor;
    row.participantes = r.reconocido;
    row.reconocedor = r.reconocedor;
    row.internal_external = r.interno_externo;
    row.zelta_vovev = r.zelta_vovev;
    // An empty group photo counts as none.
    row.urlFotoPerfil = !r.img_grupo.isEmpty() ? r.img_grupo : p.img_perfil_usuario;
    row.nombre_reconocido = ReconWallItem::Nombre(p, r.interno_externo);
    row.nombre = row.nombre_reconocido;
    // A group row fills only `nombre_grupo`; its position and place stay empty.
    if (row.modalidad == 2) {
        row.nombre_grupo = interno ? p.nombre_gerencia : p.acronimo;
    } else if (interno) {
        row.nombre_cargo_reconocido = p.nombre_cargo;
        row.nombre_sucursal_reconocido = p.nombre_lugar_trabajo;
    } else {
        row.nombre_cargo_reconocido = p.superintendencia;
        row.nombre_sucursal_reconocido = p.acronimo;
    }
    row.nombre_lider = r.reconocedor.primer_nombre + u' ' + r.reconocedor.apellido_paterno;
    const QString valor = r.nombre_valor;
    // `propia` matters only for received rows: with the value Enfoque, the user's own list reads
    // "Has sido ... por Enfoque", while a colleague's names the person first. The sprite tag
    // stands where the verb would be.
    if (row.tipo == enviado) {
        if (row.modalidad == 2)
            row.textoItemText = u"Has <sprite=0> a <font=Display-Bold>"_qs + (interno ? p.nombre_gerencia : p.acronimo)
                + u" </font> por <font=Display-Bold>"_qs + valor;
        else
            row.textoItemText = u"Has <sprite=0> a <font=Display-Bold>"_qs + row.nombre_reconocido
                + u"</font> por <font=Display-Bold>"_qs + valor;
    } else if (propia) {
        row.textoItemText = u"Has sido <sprite=0> por <font=Display-Bold>"_qs + valor;
    } else {
        row.textoItemText = u"<font=Display-Bold>"_qs + p.primer_nombre_usuario + u' ' + p.apellido_pat_usuario
            + u"</font> ha sido <sprite=0> por <font=Display-Bold>"_qs + valor;
    }
    if (!r.fecha.isEmpty())
        row.fechaText = Fecha(r.fecha, now);
    row.cantidadLikesText = ReconWallItem::Likes(row.cantidad_likes, row.is_like);
    return row;
}

} // namespace Reco
