#pragma once

#include "equipment/epp/EPPObject.h"
#include "equipment/epp/EPPSelect.h"
#include "equipment/epp/EPPTrabajador.h"

#include <QList>
#include <QString>
#include <QStringList>

class EPPs;
class EPPsSelect;

/// What the supervisor's team request has chosen and holds (the workers, the catalogue, the shared stock and
/// each worker's lines), what its panels and rows read of it, and what they tell it back.
class EPPSeleccionJefe {
public:
    virtual ~EPPSeleccionJefe() = default;

    EPPObject::ListaTrabajadoresDisponibles listaTrabajadores;
    QList<EPPTrabajador> trabajadoresVisualizers;
    EPPObject::ListaEPPDisponibles eppDisponibles;
    QList<EPPSelect> eppList;
    QList<EPPObject::ListadoEPP> listadoEpps;
    EPPObject::ListadoHaveEPP listadoHasEPP;
    QStringList idEPPADDED;
    QList<EPPObject::EPPStock> stock;
    bool plantillaSelected = false;

    /// The selection: chosen worker cards and catalogue items, in order of selection, by id.
    struct NuevaListaEPPJefeEnv {
        QList<int> lista_trabajadores;
        QStringList listado_epp;
    } listasTrabajadoresEpp;

    const EPPTrabajador* Card(int idUser) const;
    const EPPSelect* Item(const QString& idEpp) const;
    /// The selected workers' entries, the first of each, with only the lines of selected EPPs.
    QList<EPPObject::ListadoEPP> LineasVigentes() const;
    /// A blank line of an item: its first size, no units.
    static EPPObject::ListEPPEnvioNew LineaEnBlanco(const EPPSelect& item);
    /// Gives every worker a blank line of each chosen EPP he lacks; `todos` 1 leaves the next step as it is.
    void VerificarUsuarios(int todos);

    /// 1 a new request, 2 a repeat of the last one.
    virtual int TipoSolicitud() const = 0;
    /// Chooses or drops an EPP of the catalogue.
    virtual void SeleccionarNewEPPS(const QString& eppId) = 0;
    /// A worker's panel, or the bulk-fill panel, was confirmed.
    virtual void SetEppForSend(const EPPs& epps) = 0;
    virtual void AddEPPS(const EPPsSelect& epps) = 0;
    /// A worker's mark is to be shown again.
    virtual void UsuarioConfirmado(int idUser) = 0;
    /// The next step of the quantities, once every worker can go on.
    virtual bool BotonSeleccionados() const = 0;
    virtual void ActivarBotonSeleccionados() = 0;
    /// A quantity row changed: the open quantity panels judge their confirm again.
    virtual void CantidadCambiada() = 0;

protected:
    bool Seleccionado(int idUser) const;
    bool EppSeleccionado(const QString& idEpp) const;
    bool AlgunaLineaDe(const QString& idEpp) const;
    static EPPObject::ListadoEPP Entrada(const QString& id, QList<EPPObject::ListEPPEnvioNew> lines = {});
};
