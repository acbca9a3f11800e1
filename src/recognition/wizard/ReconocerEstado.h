#pragma once

#include "engine/State.h"
#include "recognition/wizard/AvisoPaso.h"
#include "recognition/wizard/DropdownManager.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace Reco {

/// What step 1 of giving shows: its selectors, the family, the searches and their rows, the group, the
/// companies, the leaders and the management chips. The step derives from it, so that its screen reads all of
/// it from the step; the step and the collaborators that it owns write it.
class ReconocerEstado : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

    OWNED(Reco::DropdownManager, dropdownModalidad, 1, u"Modalidad"_qs, u"Elige la modalidad"_qs,
          DropdownManager::Tipo::modalid)
    OWNED(Reco::DropdownManager, dropdownEquipo, 2, u"Equipo"_qs, u"Elige el equipo"_qs, DropdownManager::Tipo::equipo)
    OWNED(Reco::DropdownManager, dropdownValor, 3, u"Valor"_qs, u"Elige el valor ZELTA"_qs,
          DropdownManager::Tipo::valor)
    OWNED(Reco::DropdownManager, dropdownGerencias, 4, u"Gerencia"_qs, u"Elige la gerencia"_qs,
          DropdownManager::Tipo::gerencia)
    OWNED(Reco::DropdownManager, dropodownVovev, 5, u"Poder VOVEV"_qs, u"Elige el poder VOVEV"_qs,
          DropdownManager::Tipo::poder)
    OWNED(Reco::DropdownManager, dropdownFiltrosExternos, 6, u"Empresa"_qs, u"Elige la empresa"_qs,
          DropdownManager::Tipo::empresa)

    /// The modality, a `TipoUsuario`.
    STATE(int, tipoUsuario, 0)
    // The × of each selector.
    STATE(bool, closeModalidad, false)
    STATE(bool, closeEquipo, false)
    STATE(bool, closeValor, false)
    STATE(bool, closeGerencias, false)
    STATE(bool, closePode, false)
    STATE(bool, closeFiltrosExternos, false)
    // The family.
    STATE(bool, selectZelta, false)
    STATE(bool, selectVovev, false)
    STATE(bool, isStaff, false)
    STATE(bool, canReconocerExternos, false)
    /// The family-choice controls: a heading, VOVEV and its note, ZELTA and its note.
    STATE(QList<bool>, vovevZeltaNew, (QList<bool>{false, false, false, false, false}))
    /// The header logo: 0 the programme's, 1 VOVEV, 2 ZELTA.
    STATE(int, logo, 0)
    // Parts of the screen.
    STATE(bool, finderObj, false)
    STATE(bool, agregarIntegrantes, false)
    STATE(bool, btnReconocerAct, false)
    STATE(bool, loader, false)
    // The individual search.
    INPUT(QString, nombreFiltroText)
    STATE(bool, nombreEditable, true)
    STATE(int, nombreLimite, 20)
    STATE(bool, findBtn, true)
    STATE(bool, cancelFindBtn, false)
    STATE(QVariantList, reconocerItemsList)
    STATE(bool, noEncontrado, false)
    STATE(bool, personaElegida, false)
    // The group.
    INPUT(QString, nombreFiltroGrupoText)
    STATE(bool, grupoEditable, true)
    STATE(bool, findBtnGrupo, true)
    STATE(bool, cancelFindBtnGrupo, false)
    STATE(QVariantList, reconocerItemsListGrupo)
    STATE(bool, noEncontradoGrupo, false)
    STATE(bool, btnAddGroup, false)
    STATE(QVariantList, listaGrupo)
    STATE(bool, isPanelIntegrantes, false)
    STATE(double, panelIntegrantesAlpha, 0)
    STATE(bool, panelIntegrantesShown, false)
    STATE(QString, textoConductaComportamiento, u"Conducta"_qs)
    // Companies.
    /// What the company field shows: the typed text and one invisible mark after it.
    INPUT(QString, searchEmpresa)
    STATE(QString, searchName, u"Filtrar por empresa"_qs)
    STATE(QString, empresaFSend, u"0"_qs)
    STATE(QVariantList, empresasList)
    STATE(bool, isPanelEmpresas, false)
    // Leaders.
    INPUT(QString, sociedadText)
    STATE(QStringList, sociedadArray)
    STATE(bool, sociedadAbierta, false)
    STATE(bool, jefesNotFoundText, false)
    STATE(QVariantList, itemsLideres)
    STATE(bool, panelLideres, false)
    /// The family's colour of the leaders and members panels; none until step 2 first opens.
    STATE(QColor, colorPanelJefes)
    STATE(QString, idSociedad)
    STATE(QString, nombreSociedad)
    // The management type-ahead and the filter chips.
    INPUT(QString, trabajoText)
    STATE(QStringList, list)
    /// The suggestions as the managements are named.
    STATE(QStringList, listaMostrada)
    STATE(bool, trabajoAbierto, false)
    STATE(int, idTrabajo, 0)
    STATE(QString, nombreTrabajo)
    STATE(bool, trabajoFiltro, false)
    STATE(bool, sociedadFiltro, false)
    STATE(bool, filtroOn, false)
    /// The chips' scales: they shrink away when removed.
    STATE(double, trabajoEscala, 1)
    STATE(double, sociedadEscala, 1)
    /// The plus sign of the leaders panel, in the family's colour once step 2 has been opened; none before.
    STATE(QColor, masAgregarSigno)
    /// The family's back arrow: the first outside ZELTA, the second in it.
    STATE(bool, flechaAtras1, true)
    STATE(bool, flechaAtras2, false)
    /// The window's height; on a tall screen the continue area is taller.
    INPUT(double, alturaPantalla, 0)
    /// The continue area's height; 0 keeps the screen's own.
    DERIVED(double, reconocerAlto, *alturaPantalla >= 2000 ? 300.0 : 0.0)
    /// The screen's warning.
    OWNED(Reco::AvisoPaso, aviso)

public:
    enum class TipoUsuario { individual = 0, grupal = 1 };

    explicit ReconocerEstado(QObject* parent);

    /// The four selectors that the checks and resets walk: modality, team, ZELTA value, VOVEV value.
    QList<DropdownManager*> listas() { return {&dropdownModalidad, &dropdownEquipo, &dropdownValor, &dropodownVovev}; }
    bool grupal() const { return *tipoUsuario == int(TipoUsuario::grupal); }

    /// The family: 0 VOVEV, 1 ZELTA, 2 none yet; each shows its value selector and its logo.
    Q_INVOKABLE void SetVovevZelta(int i);
    /// Offers the family choice once a recipient is chosen: both families, or ZELTA alone.
    void MostrarFamilia(bool todos);
};

} // namespace Reco
