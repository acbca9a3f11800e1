/*
 * Switches step 1 between the two families, keeping the selected flags, the logo and the visible
 * value selector in agreement, and offers the choice between them.
 */
#include "recognition/wizard/ReconocerEstado.h"

namespace Reco {

ReconocerEstado::ReconocerEstado(QObject* parent)
    : QObject(parent)
{
}

void ReconocerEstado::SetVovevZelta(int i)
{
    // Any call withdraws the family controls; an i outside 0 to 2 does nothing more.
    vovevZeltaNew = QList<bool>{false, false, false, false, false};
    switch (i) {
    case 0:
        selectZelta = false;
        selectVovev = true;
        logo = 1;
        dropodownVovev.shown = true;
        dropdownValor.shown = false;
        break;
    case 1:
        selectZelta = true;
        selectVovev = false;
        logo = 2;
        dropdownValor.shown = true;
        dropodownVovev.shown = false;
        break;
    case 2:
        selectZelta = false;
        selectVovev = false;
        logo = 0;
        dropdownValor.shown = false;
        dropodownVovev.shown = false;
        break;
    default:
        break;
    }
}

void ReconocerEstado::MostrarFamilia(bool todos)
{
    // The shorter offer keeps positions 0, 3 and 4: heading, ZELTA and its note.
    vovevZeltaNew = todos ? QList<bool>{true, true, true, true, true} : QList<bool>{true, false, false, true, true};
}

} // namespace Reco
