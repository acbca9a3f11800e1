/*
 * Computes what the clothing screens show and post, keeping no state between calls. Garment data
 * becomes drop options; rows given as Eleccion are checked by RevisarPrendas and flattened by
 * ArmarListas into the fields of the post. The remaining functions turn state numbers, contact
 * details, failed replies and size chart rows into texts.
 */
#include "equipment/clothing/RopaReglas.h"

#include "engine/Http.h"

#include <QUrl>

namespace RopaReglas {

QList<RopaCorpPopupOBJ> TallaOpciones(const QStringList& tallas)
{
    QList<RopaCorpPopupOBJ> opciones;
    for (int j = 0; j < tallas.size(); ++j)
        opciones.append({j, QStringLiteral("Talla %1").arg(tallas[j])});
    return opciones;
}

QList<RopaCorpPopupOBJ> CantidadOpciones(int limite)
{
    QList<RopaCorpPopupOBJ> opciones;
    // Position and value coincide because 0 is included: limit 2 gives 0, 1, 2. A limit of 0 gives
    // no option at all rather than a lone 0.
    for (int v = 0; limite > 0 && v <= limite; ++v)
        opciones.append({v, QString::number(v)});
    return opciones;
}

QString RevisarPrendas(const QList<Eleccion>& filas, QList<int>* rojas)
{
    // An empty `filas` ends here too, as none_of holds for no rows.
    if (std::none_of(filas.begin(), filas.end(), [](const Eleccion& f) { return f.TieneTalla(); }))
        return QStringLiteral("Debes seleccionar al menos una prenda para continuar.");
    bool listas = true;
    // There is no early exit, so each incomplete row reaches `rojas`, which is appended to and not
    // cleared first.
    for (int i = 0; i < filas.size(); ++i)
        if (!filas[i].Lista()) {
            listas = false;
            if (rojas)
                rojas->append(i);
        }
    return listas ? QString() : QStringLiteral("Debes seleccionar la cantidad de prendas para continuar.");
}

QString SinTalla(const QString& caption)
{
    QString talla = caption;
    return talla.remove(QStringLiteral("Talla "));
}

Listas ArmarListas(const QList<Eleccion>& filas)
{
    QStringList tipo, cantidad, tallas;
    for (const Eleccion& f : filas) {
        // Skipping the whole row keeps the three lists aligned by position: ids a, b, c with
        // "Talla M" and 2, no size, "Talla L" and 1 give "a,c", "2,1" and "M,L".
        if (!f.TieneTalla())
            continue;
        tipo << f.id;
        tallas << SinTalla(f.talla);
        cantidad << QString::number(std::max(f.cantidad, 0));
    }
    return {tipo.join(u','), cantidad.join(u','), tallas.join(u',')};
}

QString FonoVisible(const QString& fono)
{
    QString visible = fono;
    return visible.remove(QStringLiteral("+56")).trimmed();
}

namespace {
QString Encoded(const QString& value)
{
    // "+" stays as it is so that a country prefix survives in the link; a space becomes %20.
    return QString::fromLatin1(QUrl::toPercentEncoding(value, "@+"));
}
} // namespace

QString LinkTelefono(const QString& fono)
{
    return QStringLiteral("tel:") + Encoded(fono);
}

QString LinkCorreo(const QString& mail)
{
    return QStringLiteral("mailto:") + Encoded(mail);
}

QString EstadoTexto(int estado)
{
    switch (estado) {
    case 1:
        return QStringLiteral("Solicitud en proceso");
    case 2:
        return QStringLiteral("Entrega realizada");
    default:
        return QStringLiteral("Estado por confirmar");
    }
}

bool EsEditable(int estado)
{
    return estado == 1;
}

QString EstadoTono(int estado)
{
    switch (estado) {
    case 1:
        return QStringLiteral("warn");
    case 2:
        return QStringLiteral("ok");
    default:
        return QStringLiteral("info");
    }
}

int EntregadoState(int idEstado)
{
    return idEstado == 2 ? 1 : 0;
}

QString EntregaTexto(int entregadoState)
{
    return entregadoState == 1 ? QStringLiteral("Entregado") : QStringLiteral("Pendiente");
}

QString FalloPost(const Reply& reply, const QString& que)
{
    if (!reply.failed())
        return {};
    // Only these two errors point the user to the connection; any other failure asks to try later.
    const bool conexion = reply.error == Reply::Error::Timeout || reply.error == Reply::Error::CannotConnect;
    return QStringLiteral("%1\n%2").arg(que,
                                        conexion ? QStringLiteral("Revisa tu conexión e inténtalo nuevamente.")
                                                 : QStringLiteral("Inténtalo mas tarde."));
}

void Valores(const QList<RopaObject::TallasNumero>& filas, int id, bool vaciarSinFilas, QStringList& textos)
{
    // The shorter list sets the end: 5 rows over 3 texts fill 3, and 2 rows leave the third text
    // as it was.
    for (int i = 0; i < filas.size() && i < textos.size(); ++i) {
        if (vaciarSinFilas && filas[i].tallas.isEmpty()) {
            textos[i].clear();
            continue;
        }
        for (const RopaObject::TallasLetras& valor : filas[i].tallas)
            if (valor.id == id)
                textos[i] = valor.medidas;
    }
}

} // namespace RopaReglas
