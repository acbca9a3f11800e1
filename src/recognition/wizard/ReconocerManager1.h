#pragma once

#include "engine/Routine.h"
#include "engine/State.h"
#include "recognition/client/ReconScreens.h"
#include "recognition/wizard/AvisoPaso.h"
#include "recognition/wizard/DropdownManager.h"
#include "recognition/wizard/ReconocerItem.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class Tween;

namespace Reco {

class ChangeVentana;
class Pantalla;
class ReconocimientoManager;

/// Step 1 of giving a recognition: the modality, the team, the value family and value, the management or the
/// contractor company, the person or the group members, and the leaders named on it. Every choice in a
/// selector comes back here and re-arranges the screen; the continue button checks the choices in a fixed order
/// and opens step 2.
class ReconocerManager1 : public QObject, public StepOneScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Reco::ChangeVentana* ventana MEMBER ventana)
    Q_PROPERTY(Reco::Pantalla* pasoDos MEMBER pasoDos)
    Q_PROPERTY(Reco::ReconocimientoManager* section MEMBER section)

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

    explicit ReconocerManager1(QObject* parent = nullptr);
    ~ReconocerManager1() override;

    static inline QPointer<ReconocerManager1> reconocerManager;
    static ReconocerManager1* GetInstance() { return reconocerManager; }

    ChangeVentana* ventana = nullptr;
    Pantalla* pasoDos = nullptr;
    ReconocimientoManager* section = nullptr;

    /// The four selectors that the checks and resets walk: modality, team, ZELTA value, VOVEV value.
    QList<DropdownManager*> listas() { return {&dropdownModalidad, &dropdownEquipo, &dropdownValor, &dropodownVovev}; }
    const QList<ReconocerItem>& Resultados() const { return m_resultados; }
    const QList<ReconocerItem>& ResultadosGrupo() const { return m_resultadosGrupo; }
    const QList<ReconocerItem>& Grupo() const { return m_grupo; }
    /// The chosen leaders' ids, in choice order.
    QStringList LideresIds() const;

    Q_INVOKABLE void setUsuarios(bool grupal);
    Q_INVOKABLE void SetFiltro();
    Q_INVOKABLE void SetFiltroID(int ID);
    Q_INVOKABLE void ClearFiltro(int ID);
    Q_INVOKABLE void SetVovevZelta(int i);
    Q_INVOKABLE void ResetIndividual();
    Q_INVOKABLE void ResetGrupal();
    Q_INVOKABLE void OpenGerencias(bool open);
    Q_INVOKABLE void Reconocer();
    Q_INVOKABLE void PanelWarningMessage(const QString& mensaje);
    Q_INVOKABLE void PanelWarning();
    /// Colours the leaders panel and both members panels for the family.
    Q_INVOKABLE void PanelJefes();
    void CleanItemsGroup();

    // Person search and rows.
    Q_INVOKABLE void BuscarPorFiltro();
    Q_INVOKABLE void BuscarPorFiltroGrupal();
    /// A result row's button, in the individual results or the member list.
    Q_INVOKABLE void Seleccionar(int key);
    /// A group result row's button.
    Q_INVOKABLE void SeleccionaGrupo(int key);
    /// A person row chosen: the recipient in individual mode, or a member who leaves the group.
    void SeleecionarUsuario(const ReconocerItem& row);
    /// A group result chosen, ready to be added.
    void SeleecionarUsuarioGrupo(const ReconocerItem& row);
    /// Takes the choices of the first form of step 1, in the ZELTA family, without reacting to them.
    void AdoptarPrimeraVersion(bool grupal, const DropdownManager& equipo, int valorId,
                               const DropdownManager& gerencia);
    Q_INVOKABLE void FindBtns(bool estado);
    Q_INVOKABLE void FindBtnsGrupo(bool estado);
    Q_INVOKABLE void DescPanelIntegrantes();
    Q_INVOKABLE void AddUserGroup();
    /// Removes the member row `key` from the group, and its participant row in step 2.
    Q_INVOKABLE void BorrarUsuarioSeleccionado(int key);
    void BorrarListaGrupo();
    void BuscarJefeExterno(const QString& idExterno);
    Q_INVOKABLE void ContadorEspacios();

    // Companies.
    Q_INVOKABLE void SearchEmpresas();
    /// A company row tapped: chosen for the searches and as the group's company.
    Q_INVOKABLE void EmpresaSelected(int index);
    void SelectedEmpresa(const QString& name, const QString& id);
    void ClearEmpresaSelected();
    Q_INVOKABLE void ClearFiltrosExternos();
    Q_INVOKABLE void PanelEmpresas(bool activar);

    // Leaders.
    Q_INVOKABLE void BuscarFiltroJefe();
    void BuscarFiltroSociedad();
    /// A leader suggestion tapped: that leader, by its place in the list.
    Q_INVOKABLE void CambiarOpcionsociedad(int index);
    /// A chosen leader's remove button.
    Q_INVOKABLE void QuitarLider(int key);

    // The management type-ahead.
    void CrearFiltro();
    Q_INVOKABLE void BuscarFiltro();
    /// A management suggestion tapped, by its place in the list.
    Q_INVOKABLE void CambiarOpcion(int index);
    Q_INVOKABLE void AplicarFiltros();
    Q_INVOKABLE void EliminarFiltros(bool tipo);

    // What the client calls.
    void ShowLoader(bool on) override { loader = on; }
    void EquiposCreator() override;
    void GerenciasCreator() override;
    void CrearUsuariosFiltrados() override;
    void CrearUsuariosFiltradosGrupo() override;
    void CrearUsuariosFiltradosExternos() override;
    void ShowNotFound(bool grupo) override;
    void SetFiltrosExternos() override;
    void CrearFiltroSociedad(bool found) override;
    void setItemsValor() override;
    Q_INVOKABLE void ResetParametros() override;
    void HideNotFound() override;
    void SetCanReconocerExternos(bool can) override { canReconocerExternos = can; }
    bool IsPanelIntegrantes() const override { return *isPanelIntegrantes; }
    Q_INVOKABLE void PanelIntegrantes(bool open) override;
    void OpenStepTwo() override;
    void ActivarModalidad(int id) override { dropdownModalidad.ActivarId(id); }
    int ModalidadId() const override { return *dropdownModalidad.id; }
    int EquipoId() const override { return *dropdownEquipo.id; }
    bool SelectZelta() const override { return *selectZelta; }
    QString EmpresaIdString() const override { return *dropdownFiltrosExternos.idString; }

private:
    bool grupal() const { return *tipoUsuario == int(TipoUsuario::grupal); }
    void Publicar();
    void ResetSelector(DropdownManager& d);
    void HideSelector(DropdownManager& d, State<bool>& close);
    void MostrarFamilia(bool todos);
    void RowsFromInternal(bool grupo);
    Routine FadeIntegrantes(bool open, bool then);

    QList<ReconocerItem> m_resultados;
    QList<ReconocerItem> m_resultadosGrupo;
    QList<ReconocerItem> m_grupo;
    struct ItemLider {
        int key = 0;
        int id = 0;
        QString nombre;
        QString rut;
    };
    QList<ItemLider> m_lideres;
    QStringList m_trabajosArray;
    QStringList m_trabajoNombres;
    QList<int> m_trabajoIds;
    /// The ids of the management suggestions shown, in their order.
    QList<int> m_listIds;
    int m_nextKey = 1;
    bool m_delayFiltroSelect = false;
    QPointer<Tween> m_panelFade;
};

} // namespace Reco
