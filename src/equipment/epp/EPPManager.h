#pragma once

#include "engine/Routine.h"
#include "engine/State.h"
#include "equipment/epp/EPPObject.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class EPPHost;
class PlantillasEPP;

/// The count of the user's requests that wait to be picked up, with the menu's pulsing badge; it also holds the
/// templates and the supervisor's last request for the wizards.
class EPPManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to the equipment section")
    /// The pick-up badge of the menu and its pulsing scale.
    STATE(bool, iconoRetiroEPP, false)
    STATE(double, iconScale, 1)
    STATE(int, espera, 0)
    /// At least one template exists.
    STATE(bool, hayPlantillas, false)

public:
    explicit EPPManager(EPPHost* host = nullptr, QObject* parent = nullptr);
    ~EPPManager() override;

    EPPObject::RetiroDataBasic cantidad;
    EPPObject::Solicitudes lastSolicitud;
    EPPObject::Templates templatesData;
    EPPObject::EppsTemplates eppTemplatesData;
    QPointer<PlantillasEPP> selectorPlantilla;
    bool close = false;
    /// Whether the supervisor's last request has been read.
    bool hasLastSolicitud = false;

    /// Refreshes the waiting count and the badge; `callBack` runs once the count has been read.
    Routine RevisarCantidadRetiros(std::function<void()> callBack);
    void HayRetirosListos(bool hayRetiros) { iconoRetiroEPP = hayRetiros; }
    /// Loads the template list into the picker.
    Routine GetTemplates();
    /// Loads the supervisor's last request.
    Routine ConfirmarHaySolicitud();

    /// Whether the badge is pulsing.
    bool IsPulsing() const { return m_pulseOwner != nullptr; }

private:
    void StartPulse();
    void StopPulse();
    static Routine EscalarAlerta(QObject* owner, EPPManager* self);

    std::unique_ptr<QObject> m_pulseOwner;
    EPPHost* m_host;
};
