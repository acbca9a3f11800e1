#pragma once

#include "engine/State.h"
#include "recognition/client/ReconObject.h"
#include "recognition/client/ReconScreens.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace Reco {

class ReconScWebservices;

/// A leader's team selection: for each period of the cycle, the members recognised in it to pick from, the
/// members already picked, how many more may be picked, one member's recognitions, and the sending of the
/// period's selection.
class MiEquipo : public QObject, public TeamScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The section makes its team screen")
    /// The period buttons: `nombre`, `fecha` and `selected`.
    STATE(QVariantList, periodos)
    STATE(int, cellWidth, 209)
    STATE(int, cellHeight, 51)
    STATE(int, spacingX, 0)
    STATE(int, spacingY, 0)
    /// The selected period's start date, "yyyy-MM-dd".
    STATE(QString, fechaActual)
    /// The members, each `nombre` and `foto`.
    STATE(QVariantList, trabajadoresReconocidos)
    STATE(QVariantList, trabajadoresSelected)
    /// One member's recognitions of the period: `descripcion` (styled), `likes`, `fecha`.
    STATE(QVariantList, recoInstanced)
    STATE(bool, panelOscuro, false)
    STATE(QString, nameReconocido)
    STATE(QString, imagenReconocido)
    STATE(QString, descCantHeader, u"Trabajadores reconocidos"_qs)
    STATE(QString, descCantAvailable)
    STATE(bool, descCantVisible, false)
    STATE(int, cantidadDisponible, 0)
    /// The two member lists take taps.
    STATE(bool, cgSelected, true)
    STATE(bool, cgReconocidos, true)
    STATE(bool, cargandoSelected, false)
    STATE(bool, cargandoReconocidos, false)
    /// The panel that confirms the sending: its opacity, and whether it takes the touches.
    STATE(double, panelEquipoEnviado, 0)
    STATE(bool, panelEquipoEnviadoInput, false)

public:
    MiEquipo(ReconScWebservices* client, QObject* parent);
    ~MiEquipo() override;

    static inline QPointer<MiEquipo> instance;

    /// The periods of a kind of selection in cycle `cicle`: names and start dates; none for an unknown kind.
    static QList<std::pair<QString, QString>> Periodos(int typeSelection, const QString& cicle);
    /// The period that holds `today`: the last one that has started, else the first.
    static int ComparadorFechaPeriodo(const QStringList& fechas, const QDate& today);

    void CrearPeriodos() override;
    Q_INVOKABLE void ActivarPeriodo(int indexValue);
    void CrearReconocidos() override;
    void CrearSeleccionados() override;
    void CrearReconocimientos() override;
    void CambioBotonesTeam(bool si) override;
    int CantidadDisponible() const override { return *cantidadDisponible; }
    void SetCantidadDisponible(int cantidad) override { cantidadDisponible = cantidad; }
    void CantidadChanged() override;
    void SaveFailed(int idUser) override;
    void RequestFailed() override;
    void CrearPanelEnviar() override;
    Q_INVOKABLE void SeleccionarReconocido(int index);
    Q_INVOKABLE void EliminarSeleccionado(int index);
    Q_INVOKABLE void VerDetalleReconocido(int index);
    Q_INVOKABLE void CerrarDetalle() { panelOscuro = false; }
    Q_INVOKABLE void EnviarUsuariosSeleccionados();
    Q_INVOKABLE void CerrarPanelEnviar();
    Q_INVOKABLE void LimpiarPeriodos();

private:
    // What a period asks when it is shown: how many may be chosen, whether it was sent, and both lists.
    void CargarCantidadDisponiblesParaSeleccionar(const QString& date);
    void VerificarPersonasEnviadas();
    void CargarTrabajadoresSeleccionados(const QString& date);
    void CargarTrabajadoresReconocidos(const QString& date);
    void SetCantidadText();
    void StatusRoutine();
    bool Sin() const;
    bool Enviado() const;
    static QVariantList Members(const QList<UserListAvailable_UserReco>& users);

    ReconScWebservices* m_client;
    QStringList m_fechas;
    /// The change of count that each select or remove under way made, by member.
    QHash<int, int> m_pending;
};

} // namespace Reco
