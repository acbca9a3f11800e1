/*
 * Builds one row of the list of quantities from the wizard's selection and stored lines. SetData
 * resolves the worker by position and decides whether the mark shows, and SetState judges whether
 * it is complete. For a repeated request without plantillaSelected, the missing lines are filled
 * in first, so filling a row can change the wizard.
 */
#include "equipment/epp/EPPUSER.h"

#include "equipment/epp/EPPSeleccionJefe.h"
#include "equipment/epp/EPPs.h"

using namespace EPPObject;

void EPPUSER::SetData(EPPSeleccionJefe& wizard, int index)
{
    const int worker = wizard.listasTrabajadoresEpp.lista_trabajadores.value(index);
    const EPPTrabajador* card = wizard.Card(worker);
    id = worker;
    nombre = card ? card->nombre : QString();
    foto = card ? card->urlpicture : QString();
    indexed = index;
    const QString user = QString::number(id);
    // Both flags are read before VerificarUsuarios can add blank lines, which would otherwise
    // count as lines.
    bool anyLine = false;
    bool anyUnits = false;
    for (const ListadoEPP& entry : std::as_const(wizard.listadoEpps))
        if (entry.id_usuario == user) {
            anyLine = anyLine || !entry.listado_epp.isEmpty();
            for (const ListEPPEnvioNew& line : entry.listado_epp)
                anyUnits = anyUnits || line.quantity > 0;
        }
    if (wizard.TipoSolicitud() == 2 && !wizard.plantillaSelected) {
        // With units the next step is activated too; without them, 1 leaves it alone.
        wizard.VerificarUsuarios(anyUnits ? 2 : 1);
        if (anyUnits) {
            SetState(wizard);
        } else {
            check = false;
        }
        return;
    }
    if (anyLine)
        SetState(wizard);
    else
        check = false;
}

void EPPUSER::SetState(const EPPSeleccionJefe& wizard)
{
    const QString user = QString::number(id);
    const int chosen = wizard.listasTrabajadoresEpp.listado_epp.size();
    // Complete until a line disproves it: with three EPPs chosen, two lines fall short, and so do
    // quantities 1, 2 and 0.
    completo = true;
    for (const ListadoEPP& entry : wizard.listadoEpps) {
        if (entry.id_usuario != user)
            continue;
        if (entry.listado_epp.size() < chosen)
            completo = false;
        for (const ListEPPEnvioNew& line : entry.listado_epp)
            if (line.quantity <= 0)
                completo = false;
    }
    check = true;
}

void EPPUSER::OpenNewData(EPPs& panel) const
{
    panel.SetData(indexed);
}
