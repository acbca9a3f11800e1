/*
 * Flattens one wall recognition as the service sends it into the texts, flags and picture
 * addresses a row shows. SetItemData is the entry: it takes the first recipient, copies the fields
 * and leaves names, likes and dates to the static helpers below. Dates run through Parse and then,
 * from one day of age, DiaMes. The caller passes in the current time and the viewer's id, so a row
 * is a snapshot: its relative date and like text don't change until it is bound again.
 */
#include "recognition/wall/ReconWallItem.h"

#include <QLocale>

namespace Reco {

bool ReconWallItem::HasPhoto(const UsuariosReconocidosInternosExternos& r)
{
    // The "sin imagen" marker counts wherever it stands in the address, and the match is
    // case-sensitive.
    return !r.url_img.isEmpty() && !r.url_img.contains(u"sin imagen");
}

QString ReconWallItem::Nombre(const ReconocidoInternalExternal& p, int interno_externo)
{
    // Any value other than 1 is read as external, whose names come from other fields than an
    // internal person's.
    if (interno_externo != 1)
        return p.nombres + u' ' + p.apellidos;
    QString name = p.primer_nombre_usuario + u' ' + p.apellido_pat_usuario;
    if (!p.apellido_mat_usuario.isEmpty())
        name += u' ' + p.apellido_mat_usuario;
    return name;
}

QString ReconWallItem::Likes(int cantidad, bool liked)
{
    return u"+"_qs + QString::number(cantidad) + (liked ? u" <sprite=2>"_qs : u" <sprite=1>"_qs);
}

QDateTime ReconWallItem::Parse(const QString& fecha)
{
    // The first 19 characters drop a fraction of a second: "2024-03-05 14:07:09.123" is read as
    // "2024-03-05 14:07:09". The ISO attempt then covers the form with a "T".
    QDateTime when = QDateTime::fromString(fecha.left(19), u"yyyy-MM-dd HH:mm:ss"_qs);
    if (!when.isValid())
        when = QDateTime::fromString(fecha, Qt::ISODate);
    // Last resort when the time can't be read: the date alone, at midnight. If the date fails too,
    // the result stays invalid and Fecha returns an empty text.
    if (!when.isValid())
        when = QDateTime(QDate::fromString(fecha.left(10), Qt::ISODate), QTime(0, 0));
    return when;
}

QString ReconWallItem::DiaMes(const QDate& day, bool conAnio)
{
    // A fixed locale keeps the month names Spanish whatever the system's language: 5 March 2024
    // gives "05 de marzo", or "05 de marzo del 2024" with the year.
    static const QLocale chile(QLocale::Spanish, QLocale::Chile);
    QString text = QStringLiteral("%1 de %2").arg(day.day(), 2, 10, QChar(u'0')).arg(chile.toString(day, u"MMMM"_qs));
    if (conAnio)
        text += u" del "_qs + QString::number(day.year());
    return text;
}

QString ReconWallItem::Fecha(const QString& fecha, const QDateTime& now)
{
    const QDateTime when = Parse(fecha);
    if (!when.isValid())
        return {};
    // A date ahead of `now` counts as zero seconds, so a service clock running slightly fast gives
    // "Hace un momento" and not a negative age.
    const qint64 seconds = std::max<qint64>(0, when.secsTo(now));
    // Days are full 24-hour spans, not calendar days: something given at 23:00 and seen at 08:00
    // the next morning still reads "Hace 9 horas".
    const qint64 days = seconds / 86400;
    if (days >= 365)
        return DiaMes(when.date(), true);
    if (days >= 1)
        return DiaMes(when.date(), false);
    const qint64 hours = seconds / 3600;
    if (hours >= 2)
        return u"Hace "_qs + QString::number(hours) + u" horas"_qs;
    if (hours == 1)
        return u"Hace "_qs + QString::number(hours) + u" hora"_qs;
    // Under an hour remains here. 359 seconds make 5 minutes, still "Hace un momento"; 360 seconds
    // make "Hace 6 minutos".
    const qint64 minutes = seconds / 60;
    if (minutes < 6)
        return u"Hace un momento"_qs;
    return u"Hace "_qs + QString::number(minutes) + u" minutos"_qs;
}

ReconWallItem ReconWallItem::SetItemData(const UsuariosReconocidosInternosExternos& r, int index, int viewer,
                                         const QDateTime& now)
{
    ReconWallItem row;
    // An empty recipient list gives a default record, since first() must not be called on an empty
    // list.
    const ReconocidoInternalExternal p = r.reconocido.isEmpty() ? ReconocidoInternalExternal{} : r.reconocido.first();
    const bool interno = r.interno_externo == 1;
    row.mItemDataIndex = index;
    row.tipo = HasPhoto(r) ? 1 : 0;
    row.modalidad = r.tipo_rec;
    row.id_reconocimiento = r.id;
    row.id_reconocido = p.id_usuario;
    row.id_reconocedor = r.id_reconocedor;
    row.zelta_vovev = r.zelta_vovev;
    row.interno_externo = r.interno_externo;
    row.nombre_reconocedor = r.nombre_valor;
    row.nombre_reconocido = Nombre(p, r.interno_externo);
    row.nombre_lider = r.reconocedor.primer_nombre + u' ' + r.reconocedor.apellido_paterno;
    row.nombre_grupo = interno ? p.nombre_gerencia : p.acronimo;
    const bool grupo = r.tipo_rec == 2;
    if (grupo) {
        row.nombre_sucursal_reconocido = p.nombre_gerencia;
    } else if (interno) {
        row.nombre_cargo_reconocido = p.nombre_cargo;
        row.nombre_sucursal_reconocido = p.nombre_lugar_trabajo;
    } else {
        row.nombre_cargo_reconocido = p.superintendencia;
        row.nombre_sucursal_reconocido = p.acronimo;
    }
    row.url_foto_reconocido_externo = r.reconocedor.url_img;
    row.url_foto_reconocido = p.img_perfil_usuario;
    row.url_foto_grupo = r.img_grupo;
    row.url_foto_descripcion = r.url_img;
    row.conducta = r.nombre_comportamiento;
    row.comentario = r.comentario;
    const QString tail = u"</font> ha sido</font> <sprite=0> por <font=Display-Bold>"_qs + r.nombre_valor;
    row.mNameText = grupo ? u"<font=Display-Bold>Equipo "_qs + row.nombre_grupo + tail
                          : u"<font=Display-Bold>"_qs + row.nombre_reconocido + tail;
    row.liked = r.megusta;
    row.propio = r.id_reconocedor == viewer;
    row.cantidad = r.cantidad_likes;
    row.cantidadText = Likes(row.cantidad, row.liked);
    row.fecha = r.fecha.isEmpty() ? QString() : Fecha(r.fecha, now);
    // An external individual keeps the Person picture even when an address came with the
    // recognition; avatarUrl is filled only together with Download.
    if (grupo && row.url_foto_grupo.isEmpty()) {
        row.avatar = Avatar::Group;
    } else if (grupo) {
        row.avatar = Avatar::Download;
        row.avatarUrl = row.url_foto_grupo;
    } else if (interno && !row.url_foto_reconocido.isEmpty()) {
        row.avatar = Avatar::Download;
        row.avatarUrl = row.url_foto_reconocido;
    }
    return row;
}

} // namespace Reco
