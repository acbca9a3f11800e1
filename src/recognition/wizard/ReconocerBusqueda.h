#pragma once

#include "engine/Routine.h"
#include "recognition/wizard/ReconocerItem.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class Tween;

namespace Reco {

class ReconocerEstado;

/// The people of step 1: the individual search and its chosen recipient, the group search and the members
/// added to the group, with the members panel. It keeps the rows and writes what the step shows of them.
class ReconocerBusqueda : public QObject {
public:
    /// What the step does for its searches.
    class Host {
    public:
        virtual ~Host() = default;
        /// A key for a new row; the rows of every list of the step are told apart by it.
        virtual int NuevaClave() = 0;
        /// Shows every list of the step again.
        virtual void Publicar() = 0;
        virtual void Advertir(const QString& mensaje) = 0;
        /// The continue button, which a search that cannot start yet presses instead, so that it names what
        /// is missing.
        virtual void Reconocer() = 0;
        // What step 2 shows of the people chosen.
        virtual void Destinatario(const ReconocerItem& row) = 0;
        virtual void IntegranteAgregado(const ReconocerItem& row) = 0;
        virtual void IntegranteQuitado(int key) = 0;
        virtual void NombrarGrupo(const QString& texto) = 0;
        virtual void TituloConducta(const QString& titulo) = 0;
    };

    ReconocerBusqueda(ReconocerEstado& estado, Host* host, QObject* parent);

    const QList<ReconocerItem>& Resultados() const { return m_resultados; }
    const QList<ReconocerItem>& ResultadosGrupo() const { return m_resultadosGrupo; }
    const QList<ReconocerItem>& Grupo() const { return m_grupo; }
    /// The three lists as the screen shows them.
    void Publicar();

    void BuscarPorFiltro();
    void BuscarPorFiltroGrupal();
    void ShowNotFound(bool grupo);
    /// The rows of a reply: the internal people found, the contractors found, or either for the group.
    void CrearUsuariosFiltrados();
    void CrearUsuariosFiltradosExternos();
    void CrearUsuariosFiltradosGrupo();
    /// A result row's button, in the individual results or the member list.
    void Seleccionar(int key);
    /// A group result row's button.
    void SeleccionaGrupo(int key);
    void FindBtns(bool estado);
    void FindBtnsGrupo(bool estado);
    void PanelIntegrantes(bool open);
    void AddUserGroup();
    /// Removes the member row `key` from the group, and its participant row in step 2.
    void BorrarUsuarioSeleccionado(int key);
    void BorrarListaGrupo();
    void ContadorEspacios();

    /// What the resets of the step forget: the individual results, the group members, or all three lists.
    void OlvidarResultados() { m_resultados.clear(); }
    void OlvidarGrupo() { m_grupo.clear(); }
    void OlvidarTodo();

private:
    /// A person row chosen: the recipient in individual mode, or a member who leaves the group.
    void SeleecionarUsuario(const ReconocerItem& row);
    /// A group result chosen, ready to be added.
    void SeleecionarUsuarioGrupo(const ReconocerItem& row);
    void DescPanelIntegrantes();
    void RowsFromInternal(bool grupo);
    bool EnGrupo(int idUsuario) const;
    Routine FadeIntegrantes(bool open, bool then);

    ReconocerEstado& m_estado;
    Host* m_host;
    QList<ReconocerItem> m_resultados;
    QList<ReconocerItem> m_resultadosGrupo;
    QList<ReconocerItem> m_grupo;
    QPointer<Tween> m_panelFade;
};

} // namespace Reco
