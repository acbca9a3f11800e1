#pragma once

#include "recognition/client/ReconScreens.h"
#include "recognition/wizard/ReconocerBusqueda.h"
#include "recognition/wizard/ReconocerEstado.h"
#include "recognition/wizard/ReconocerFiltros.h"
#include "recognition/wizard/ReconocerItem.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace Reco {

class ChangeVentana;
class Pantalla;
class ReconocimientoManager;

/// Step 1 of giving a recognition: the modality, the team, the value family and value, the management or the
/// contractor company, the person or the group members, and the leaders named on it. Every choice in a
/// selector comes back here and re-arranges the screen; the continue button checks the choices in a fixed order
/// and opens step 2. What the screen shows is the `ReconocerEstado` that the step derives from; the people
/// searches and the filters (leaders, management, company) are collaborators of its own.
class ReconocerManager1 : public Reco::ReconocerEstado,
                          public StepOneScreen,
                          private ReconocerBusqueda::Host,
                          private ReconocerFiltros::Host {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Reco::ChangeVentana* ventana MEMBER ventana)
    Q_PROPERTY(Reco::Pantalla* pasoDos MEMBER pasoDos)
    Q_PROPERTY(Reco::ReconocimientoManager* section MEMBER section)

public:
    explicit ReconocerManager1(QObject* parent = nullptr);
    ~ReconocerManager1() override;

    static inline QPointer<ReconocerManager1> reconocerManager;
    static ReconocerManager1* GetInstance() { return reconocerManager; }

    ChangeVentana* ventana = nullptr;
    Pantalla* pasoDos = nullptr;
    ReconocimientoManager* section = nullptr;

    const QList<ReconocerItem>& Resultados() const { return m_busqueda.Resultados(); }
    const QList<ReconocerItem>& ResultadosGrupo() const { return m_busqueda.ResultadosGrupo(); }
    const QList<ReconocerItem>& Grupo() const { return m_busqueda.Grupo(); }
    /// The chosen leaders' ids, in choice order.
    QStringList LideresIds() const { return m_filtros.LideresIds(); }

    Q_INVOKABLE void setUsuarios(bool grupal);
    Q_INVOKABLE void SetFiltro();
    Q_INVOKABLE void SetFiltroID(int ID);
    Q_INVOKABLE void ClearFiltro(int ID);
    Q_INVOKABLE void ResetIndividual();
    Q_INVOKABLE void ResetGrupal();
    Q_INVOKABLE void OpenGerencias(bool open);
    Q_INVOKABLE void Reconocer() override;
    Q_INVOKABLE void PanelWarningMessage(const QString& mensaje);
    Q_INVOKABLE void PanelWarning();
    /// Colours the leaders panel and both members panels for the family.
    Q_INVOKABLE void PanelJefes();
    /// Takes the choices of the first form of step 1, in the ZELTA family, without reacting to them.
    void AdoptarPrimeraVersion(bool grupal, const DropdownManager& equipo, int valorId,
                               const DropdownManager& gerencia);

    // Person search and rows.
    Q_INVOKABLE void BuscarPorFiltro() { m_busqueda.BuscarPorFiltro(); }
    Q_INVOKABLE void BuscarPorFiltroGrupal() { m_busqueda.BuscarPorFiltroGrupal(); }
    /// A result row's button, in the individual results or the member list.
    Q_INVOKABLE void Seleccionar(int key) { m_busqueda.Seleccionar(key); }
    /// A group result row's button.
    Q_INVOKABLE void SeleccionaGrupo(int key) { m_busqueda.SeleccionaGrupo(key); }
    Q_INVOKABLE void FindBtns(bool estado) { m_busqueda.FindBtns(estado); }
    Q_INVOKABLE void FindBtnsGrupo(bool estado) { m_busqueda.FindBtnsGrupo(estado); }
    Q_INVOKABLE void AddUserGroup() { m_busqueda.AddUserGroup(); }
    /// Removes the member row `key` from the group, and its participant row in step 2.
    Q_INVOKABLE void BorrarUsuarioSeleccionado(int key) { m_busqueda.BorrarUsuarioSeleccionado(key); }
    void BorrarListaGrupo() { m_busqueda.BorrarListaGrupo(); }
    Q_INVOKABLE void ContadorEspacios() { m_busqueda.ContadorEspacios(); }

    // Companies.
    Q_INVOKABLE void SearchEmpresas() { m_filtros.SearchEmpresas(); }
    /// A company row tapped: chosen for the searches and as the group's company.
    Q_INVOKABLE void EmpresaSelected(int index) { m_filtros.EmpresaSelected(index); }
    Q_INVOKABLE void ClearFiltrosExternos() { m_filtros.ClearFiltrosExternos(); }
    Q_INVOKABLE void PanelEmpresas(bool activar) { m_filtros.PanelEmpresas(activar); }

    // Leaders.
    Q_INVOKABLE void BuscarFiltroJefe() { m_filtros.BuscarFiltroJefe(); }
    /// A leader suggestion tapped: that leader, by its place in the list.
    Q_INVOKABLE void CambiarOpcionsociedad(int index) { m_filtros.CambiarOpcionsociedad(index); }
    /// A chosen leader's remove button.
    Q_INVOKABLE void QuitarLider(int key) { m_filtros.QuitarLider(key); }

    // The management type-ahead.
    Q_INVOKABLE void BuscarFiltro() { m_filtros.BuscarFiltro(); }
    /// A management suggestion tapped, by its place in the list.
    Q_INVOKABLE void CambiarOpcion(int index) { m_filtros.CambiarOpcion(index); }
    Q_INVOKABLE void EliminarFiltros(bool tipo) { m_filtros.EliminarFiltros(tipo); }

    // What the client calls.
    void ShowLoader(bool on) override { loader = on; }
    void EquiposCreator() override;
    void GerenciasCreator() override;
    void CrearUsuariosFiltrados() override { m_busqueda.CrearUsuariosFiltrados(); }
    void CrearUsuariosFiltradosGrupo() override { m_busqueda.CrearUsuariosFiltradosGrupo(); }
    void CrearUsuariosFiltradosExternos() override { m_busqueda.CrearUsuariosFiltradosExternos(); }
    void ShowNotFound(bool grupo) override { m_busqueda.ShowNotFound(grupo); }
    void SetFiltrosExternos() override { m_filtros.SetFiltrosExternos(); }
    void CrearFiltroSociedad(bool found) override { m_filtros.CrearFiltroSociedad(found); }
    void setItemsValor() override;
    Q_INVOKABLE void ResetParametros() override;
    void HideNotFound() override;
    void SetCanReconocerExternos(bool can) override { canReconocerExternos = can; }
    bool IsPanelIntegrantes() const override { return *isPanelIntegrantes; }
    Q_INVOKABLE void PanelIntegrantes(bool open) override { m_busqueda.PanelIntegrantes(open); }
    void OpenStepTwo() override;
    void ActivarModalidad(int id) override { dropdownModalidad.ActivarId(id); }
    int ModalidadId() const override { return *dropdownModalidad.id; }
    int EquipoId() const override { return *dropdownEquipo.id; }
    bool SelectZelta() const override { return *selectZelta; }
    QString EmpresaIdString() const override { return *dropdownFiltrosExternos.idString; }

private:
    void ResetSelector(DropdownManager& d);
    void HideSelector(DropdownManager& d, State<bool>& close);
    /// The team options go; the next team list builds them again.
    void CleanItemsGroup();

    // What the collaborators ask of the step.
    int NuevaClave() override { return m_nextKey++; }
    void Publicar() override;
    void Advertir(const QString& mensaje) override { PanelWarningMessage(mensaje); }
    void Destinatario(const ReconocerItem& row) override;
    void IntegranteAgregado(const ReconocerItem& row) override;
    void IntegranteQuitado(int key) override;
    void NombrarGrupo(const QString& texto) override;
    void TituloConducta(const QString& titulo) override;

    int m_nextKey = 1;
    ReconocerBusqueda m_busqueda{*this, this, this};
    ReconocerFiltros m_filtros{*this, this, this};
};

} // namespace Reco
