#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace Reco {

class ReconocerEstado;

/// The filters of step 1: the leader type-ahead and the leaders chosen, the management type-ahead, the two chips
/// that show the management and the leader chosen last, and the contractor company search.
class ReconocerFiltros : public QObject {
public:
    /// What the step does for its filters.
    class Host {
    public:
        virtual ~Host() = default;
        /// A key for a new row; the rows of every list of the step are told apart by it.
        virtual int NuevaClave() = 0;
        /// Shows every list of the step again.
        virtual void Publicar() = 0;
        /// Step 2's heading names the group (in group mode only).
        virtual void NombrarGrupo(const QString& texto) = 0;
    };

    ReconocerFiltros(ReconocerEstado& estado, Host* host, QObject* parent);

    /// The chosen leaders as the screen shows them.
    void Publicar();
    /// The chosen leaders' ids, in choice order.
    QStringList LideresIds() const;
    void OlvidarLideres() { m_lideres.clear(); }

    // Leaders.
    void BuscarFiltroJefe();
    /// The leaders found, or none.
    void CrearFiltroSociedad(bool found);
    /// A leader suggestion tapped: that leader, by its place in the list.
    void CambiarOpcionsociedad(int index);
    /// A chosen leader's remove button.
    void QuitarLider(int key);

    // The management type-ahead.
    /// Takes the managements of a reply into the type-ahead.
    void CrearFiltro();
    void BuscarFiltro();
    /// A management suggestion tapped, by its place in the list.
    void CambiarOpcion(int index);
    /// The chips follow the names chosen.
    void AplicarFiltros();
    /// A chip's ×: the leader's (true) or the management's.
    void EliminarFiltros(bool tipo);

    // The contractor companies.
    void SearchEmpresas();
    /// The companies found, in the search's list and in the company selector.
    void SetFiltrosExternos();
    /// A company row tapped: chosen for the searches and as the group's company.
    void EmpresaSelected(int index);
    /// The company chosen for the searches, and its forgetting.
    void SelectedEmpresa(const QString& name, const QString& id);
    void ClearEmpresaSelected();
    void ClearFiltrosExternos();
    void PanelEmpresas(bool activar);

private:
    void BuscarFiltroSociedad();

    ReconocerEstado& m_estado;
    Host* m_host;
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
    bool m_delayFiltroSelect = false;
};

} // namespace Reco
