#pragma once

#include "engine/Routine.h"
#include "engine/State.h"
#include "recognition/client/ReconScreens.h"
#include "recognition/wizard/AvisoPaso.h"
#include "recognition/wizard/DropdownManager.h"
#include "recognition/wizard/ReconocerItem.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class Tween;

namespace Reco {

class ReconocerManager1;
class ReconociendoManager;

/// The first form of step 1 of giving: modality, team, value and management, with no value family, companies
/// or contractors' bosses. It leans on the current form: the replies of its requests reach the current form
/// first, its result rows choose through the current form, and what it settles is handed to the current form
/// before step 2 opens, so that the confirmation sends it.
class ReconocerManager : public QObject, public StepOneScreen {
    Q_OBJECT
    QML_ELEMENT
    OWNED(Reco::DropdownManager, dropdownModalidad, 1, u"Modalidad"_qs, u"Elige la modalidad"_qs,
          DropdownManager::Tipo::modalid)
    OWNED(Reco::DropdownManager, dropdownEquipo, 2, u"Equipo"_qs, u"Elige el equipo"_qs, DropdownManager::Tipo::equipo)
    OWNED(Reco::DropdownManager, dropdownValor, 3, u"Valor"_qs, u"Elige el valor"_qs, DropdownManager::Tipo::valor)
    OWNED(Reco::DropdownManager, dropdownGerencias, 4, u"Gerencia"_qs, u"Elige la gerencia"_qs,
          DropdownManager::Tipo::gerencia)
    STATE(int, tipoUsuario, 0)
    /// A value request is pending.
    STATE(bool, valorOn, false)
    STATE(bool, finderObj, false)
    STATE(bool, agregarIntegrantes, false)
    INPUT(QString, nombreFiltroText)
    INPUT(QString, nombreFiltroGrupoText)
    STATE(int, nombreLimite, 20)
    STATE(QVariantList, reconocerItemsList)
    STATE(QVariantList, reconocerItemsListGrupo)
    STATE(bool, noEncontrado, false)
    STATE(bool, noEncontradoGrupo, false)
    /// The screen's warning.
    OWNED(Reco::AvisoPaso, aviso)

public:
    explicit ReconocerManager(QObject* parent = nullptr);
    ~ReconocerManager() override;

    static inline QPointer<ReconocerManager> reconocerManager;

    QList<DropdownManager*> listas() { return {&dropdownModalidad, &dropdownEquipo, &dropdownValor}; }

    Q_INVOKABLE void setUsuarios(bool grupal);
    Q_INVOKABLE void SetFiltro();
    Q_INVOKABLE void SetFiltroID(int ID);
    void setItemsValor() override;
    void EquiposCreator() override;
    void GerenciasCreator() override;
    Q_INVOKABLE void ContadorEspacios();
    Q_INVOKABLE void BuscarPorFiltro();
    Q_INVOKABLE void BuscarPorFiltroGrupal();
    void CrearUsuariosFiltrados() override;
    void CrearUsuariosFiltradosGrupo() override;
    /// A result row tapped: it is the current form's row, and chooses there.
    Q_INVOKABLE void Seleccionar(int key);
    Q_INVOKABLE void SeleccionaGrupo(int key);
    Q_INVOKABLE void Reconocer();
    Q_INVOKABLE void ResetParametros() override;
    void ActivarModalidad(int id) override { dropdownModalidad.ActivarId(id); }
    Q_INVOKABLE void PanelWarningMessage(const QString& mensaje);

private:
    bool grupal() const { return *tipoUsuario == 1; }
    bool Completos();
    void ClearIndividual();
    void ClearGrupo();
    void Rows(bool grupo);
    static ReconocerManager1* Current();

    QList<ReconocerItem> m_resultados;
    QList<ReconocerItem> m_resultadosGrupo;
    int m_nextKey = 1;
};

} // namespace Reco
