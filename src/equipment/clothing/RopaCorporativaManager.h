#pragma once

#include "core/sections/SectionBase.h"
#include "core/ui/GenericPanel.h"
#include "core/ui/PanelWarning.h"
#include "engine/Routine.h"
#include "engine/State.h"
#include "equipment/clothing/RopaCorporativaInfoEntrega.h"
#include "equipment/clothing/RopaCorporativaResumenEditItem.h"
#include "equipment/clothing/RopaCorporativaTallaSelector.h"
#include "equipment/clothing/RopaObject.h"

#include <QPointer>
#include <QStringList>
#include <QVariantList>

class RopaCorporativaPopup;
class RopaCorporativaSolicitudInfo;

/// The corporate clothing section: a worker orders the company's work clothes in three steps (garments,
/// delivery place, summary) and then follows, calls about and edits his order; a distributor sees the orders
/// of his pavilion by room and records their delivery.
class RopaCorporativaManager : public SectionBase {
    Q_OBJECT
    QML_ELEMENT
    // The five panels: garments, delivery place, summary, the distributor's list, the order.
    OWNED(GenericPanel, panelPrendas)
    OWNED(GenericPanel, panelLugar)
    OWNED(GenericPanel, panelResumen)
    OWNED(GenericPanel, panelReparto)
    OWNED(GenericPanel, panelEstado)
    OWNED(RopaCorporativaInfoEntrega, pabellonManager)
    /// Bumped whenever every scroll view must return to the top.
    STATE(int, scrollTop, 0)

    // The garment form and its steps.
    STATE(QString, turnoTexto)
    /// The garment rows (RopaCorporativaTallaSelector), in reply order.
    STATE(QVariantList, prendas)
    STATE(bool, isPabellonOpen, false)
    STATE(bool, isResumenOpen, false)
    STATE(QString, pabellonText)
    STATE(QString, habitacionText)
    /// The summary rows: {prenda, talla, cantidad, line}.
    STATE(QVariantList, resumen)
    STATE(bool, isSendingSolicitud, false)

    // The order.
    /// The order lines (RopaCorporativaResumenEditItem).
    STATE(QVariantList, lineas)
    STATE(QString, solicitudEditStatusText)
    /// "warn", "ok" or "info", as RopaReglas::EstadoTono gives it.
    STATE(QString, solicitudEditStatusTone, QStringLiteral("info"))
    STATE(bool, editVisible, false)
    STATE(QString, editSolicitudButtonText, QStringLiteral("Modificar solicitud"))
    STATE(bool, isEditSolicitud, false)
    STATE(bool, isSendingEdit, false)
    STATE(QString, editSolicitudPabellonText)
    STATE(QString, editSolicitudHabitacionText)
    STATE(QString, solicitudContactoNameText)
    STATE(QString, solicitudConctactoPhoneText)
    STATE(QString, solicitudContactoMailText)

    // The distributor's list.
    STATE(QString, repartoCurrentPabellon)
    STATE(QString, repartoCurrentHabitacion)
    STATE(QStringList, tipos,
          (QStringList{QStringLiteral("Todas"), QStringLiteral("Pendientes"), QStringLiteral("Entregadas")}))
    STATE(int, currentTipo, -1)
    /// The order rows: {id, habitacion, turno, estado, entregado, line}.
    STATE(QVariantList, repartoRows)
    STATE(bool, isLoadingSolicitudes, false)
    STATE(bool, isSendingEntrega, false)
    /// The section's own success pop-up, set by the scene.
    INPUT(PanelWarning*, exitoWarning, nullptr)

public:
    explicit RopaCorporativaManager(QQuickItem* parent = nullptr);
    ~RopaCorporativaManager() override;

    static inline QPointer<RopaCorporativaManager> instance;
    static RopaCorporativaManager* GetInstance() { return instance; }
    const QString sceneName = QStringLiteral("RopaCorporativa");

    RopaObject::EncargadoStateData encargadoStateData;
    RopaObject::SolicitudEstadoData solicitudEstadoData;
    RopaObject::PrendaData prendaData;
    RopaObject::RepartoSolicitudCurrentData repartoSolicitudCurrentData;
    RopaObject::RepartoEncargadoData repartoEncargadoData;
    RopaObject::RepartoSolicitudesData repartoSolicitudesData;
    bool isSolicitudSend = false;
    bool isRepartoStart = false;

    using SectionBase::SetJSON;
    void SetJSON(const QString& json, int mode) override;
    void ErrorJSONid(int mode) override;
    Q_INVOKABLE void BackButton() override;
    void Kill() override;

    // The steps.
    Q_INVOKABLE void EnablePabellon(bool tog);
    Q_INVOKABLE void EnableResumen(bool tog);
    Q_INVOKABLE void SetSolicitarPrendas();
    // The order.
    Q_INVOKABLE void SetEditStatus();
    Q_INVOKABLE void CallContacto();
    Q_INVOKABLE void SendMail();
    void EndEditStatus(bool saveInfo);
    void ResetValues();
    // The distributor's list.
    Q_INVOKABLE void SetTipo(int id);
    Q_INVOKABLE void OpenSolicitudInfo(int row);
    void SetEntregaCompleta(const QString& idS);

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    Routine DelayStart();
    void LoadEncargadoState();
    void LoadPrendas();
    void LoadHabitaciones();
    void LoadSolicitudStatus(bool send);
    void LoadSolicitud(const QString& id);
    void LoadRepartoUserData();
    void LoadReparto();
    void GeneratePrenda();
    /// The summary rows: one per garment row with a size, in row order.
    void GenerateResumen();
    void ShowSolicitud();
    void SetSolicitudStatus();
    void SetRepartoEncargado();
    void SetRepartoList();
    void SetEditData();
    Routine SolicitarPrendas(Form form);
    Routine SendEditData(Form form);
    Routine EntregaCompleta(Form form);
    void Warn(const QString& text);
    void ShowExito(const QString& text);
    /// A reply that could not be read: a failed load of that mode.
    void Unreadable(int mode);
    QList<RopaReglas::Eleccion> Elecciones() const;
    QList<RopaCorporativaTallaSelector*> PrendaList() const;
    QList<RopaCorporativaResumenEditItem*> EditList() const;
    void Show(GenericPanel& panel);
    void Hide(GenericPanel& panel);

    QList<RopaObject::RepartoSolicitudes> m_repartoOrders;
    /// The last list request failed: its tab may be asked for again.
    bool m_listFailed = false;
    QMetaObject::Connection m_profileCheck;
};
