#pragma once

#include "equipment/clothing/RopaObject.h"

#include <QList>
#include <QString>
#include <QStringList>

struct Reply;

/// The clothing section's rules that need no screen: the options of a garment, the checks of the steps, the
/// lists that an order posts, the texts of an order's state and the values of the size chart.
namespace RopaReglas {

/// One option of a drop button: its position (for quantities also the value) and its caption.
struct RopaCorpPopupOBJ {
    int index = 0;
    QString title;
    bool operator==(const RopaCorpPopupOBJ&) const = default;
};

/// "Talla X" for each size, in order.
QList<RopaCorpPopupOBJ> TallaOpciones(const QStringList& tallas);
/// 0, 1, ... `limite`; none for a limit of 0 or less.
QList<RopaCorpPopupOBJ> CantidadOpciones(int limite);

/// A garment row as the steps see it: the garment, the chosen size caption ("" for none) and quantity (-1).
struct Eleccion {
    QString id;
    QString talla;
    int cantidad = -1;
    bool TieneTalla() const { return !talla.isEmpty(); }
    /// Ready to go on: no size, or a size and a quantity.
    bool Lista() const { return !TieneTalla() || cantidad >= 0; }
};

/// What "next" on the garment step says: empty when it may go on. `rojas` gets the rows whose quantity must be
/// outlined, all of them in one pass.
QString RevisarPrendas(const QList<Eleccion>& filas, QList<int>* rojas = nullptr);

/// The three list fields of an order post, built over the rows with a size, in row order.
struct Listas {
    QString tipo;
    QString cantidad;
    QString tallas;
};
Listas ArmarListas(const QList<Eleccion>& filas);
/// The size as the garment list gave it: the caption without its "Talla ".
QString SinTalla(const QString& caption);

/// The contact phone as shown: without the "+56" country prefix.
QString FonoVisible(const QString& fono);
/// "tel:" and "mailto:" links to a received phone and address, percent-encoded but for "@" and "+".
QString LinkTelefono(const QString& fono);
QString LinkCorreo(const QString& mail);

/// The caption of an order's state, and whether it may still be changed.
QString EstadoTexto(int estado);
bool EsEditable(int estado);
/// The tone of an order's state: "warn" in process, "ok" delivered, "info" for a state we do not know.
QString EstadoTono(int estado);

/// What the distributor's order rows show for `id_estado` 1 and 2 (anything else counts as pending).
int EntregadoState(int idEstado);
QString EntregaTexto(int entregadoState);

/// The failure wording of a clothing post: `que` (what could not be done, e.g. "No se pudo enviar tu
/// solicitud.") and what to do about it; empty when the reply is a success.
QString FalloPost(const Reply& reply, const QString& que);

/// The measurement texts of size `id` over one kind's rows: text i takes row i's value for that size, a row
/// without it keeps its text, and with `vaciarSinFilas` a row with no entries at all empties its text. Rows
/// beyond the texts are left out.
void Valores(const QList<RopaObject::TallasNumero>& filas, int id, bool vaciarSinFilas, QStringList& textos);

} // namespace RopaReglas
