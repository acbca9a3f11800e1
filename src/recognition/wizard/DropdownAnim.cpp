/*
 * Grows and shrinks an options panel by animating `altura` between the header's measured height
 * and that height plus its rows. Opening and closing with animation go through Mover, while Cerrar
 * resets the panel at once. The rows come from an OpcionesPaso shared with step 2, so Refrescar
 * must be called whenever that changes.
 */
#include "recognition/wizard/DropdownAnim.h"

#include "engine/Clock.h"
#include "engine/Tween.h"

#include <QVariantMap>

#include <cmath>

namespace Reco {

DropdownAnim::DropdownAnim(int type_, OpcionesPaso* recon_, QObject* parent)
    : QObject(parent)
    , type(type_)
    , recon(recon_)
{
    iconBtn = colorDesc;
    xIcon = colorAct;
}

QList<ItemOpcion> DropdownAnim::Filas() const
{
    if (!recon)
        return {};
    if (type == 0)
        return recon->itemsValor;
    // No panel of relations is offered: neither the summary nor the send carries one.
    const int v = recon->valorid;
    // A group index outside the list gives no rows rather than reading past its end.
    if (type != 1 || v < 0 || v >= recon->comportamientoStruct.size())
        return {};
    return recon->comportamientoStruct[v].itemsComportamiento;
}

void DropdownAnim::Refrescar()
{
    QVariantList rows;
    const QList<ItemOpcion> items = Filas();
    for (int i = 0; i < items.size(); ++i)
        rows.append(QVariantMap{{u"nombre"_qs, items[i].nombre}, {u"index"_qs, i}});
    filas = rows;
}

void DropdownAnim::Cerrar()
{
    openOn = false;
    altura = 0;
    iconBtn = colorDesc;
    xIcon = colorAct;
}

void DropdownAnim::SetColores(const QColor& act, const QColor& desc)
{
    colorAct = act;
    colorDesc = desc;
    iconBtn = *openOn ? colorAct : colorDesc;
    xIcon = *openOn ? QColor(Qt::white) : colorAct;
}

void DropdownAnim::SeleccionarValor(int id)
{
    // A behaviour panel lists the group of the value in view.
    if (recon)
        recon->valorid = id;
    Refrescar();
    Clock::After(0.1s, this, [this] { OpenComportamiento(2); });
}

void DropdownAnim::OpenComportamiento(int tipo)
{
    Mover(tipo);
}

Routine DropdownAnim::Mover(int tipo)
{
    co_await Wait(0.01s);
    // 0 flips the state, 1 closes and anything else opens, so SeleccionarValor's 2 keeps an open
    // panel open.
    openOn = tipo == 0 ? !*openOn : tipo != 1;
    co_await Wait(0.05s);
    oldSize = *medida;
    const Tween::Apply apply = [this](double v) { updateNewValue(float(v)); };
    if (*openOn) {
        iconBtn = colorAct;
        xIcon = QColor(Qt::white);
        // With a header of 120 and two rows of 156, the open height is 120 + 30 + 312 = 462.
        size = oldSize + 30;
        for (const ItemOpcion& row : Filas())
            size += std::round(row.alto);
        Tween::Run(this, oldSize, size, 0.3s, Curve::OutSine, apply);
    } else {
        iconBtn = colorDesc;
        xIcon = colorAct;
        // Shrinks from the height of the last opening to the header height measured just now.
        Tween::Run(this, size, oldSize, 0.3s, Curve::OutSine, apply);
    }
}

} // namespace Reco
