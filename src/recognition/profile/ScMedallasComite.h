#pragma once

#include "engine/State.h"
#include "recognition/client/ReconScreens.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Reco {

class ReconScWebservices;

/// The announcement of a new committee medal: it fades in over everything, the medal plays and then waits for
/// a touch, leaves and fades out, and the medal is sent back as seen.
class ScMedallasComite : public QObject, public MedalScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The section makes its medal announcement")
    /// The announcement's group: its opacity, and whether it is there and takes the touches.
    STATE(double, alpha, 0)
    STATE(bool, active, false)
    STATE(bool, blocksInput, false)
    /// The medal's state: "" before it plays, then "MedallaOro_in", "MedallaOro_mid" and "MedallaOro_out".
    STATE(QString, estado)
    STATE(bool, isPlay, false)
    STATE(bool, finishAnimation, false)

public:
    ScMedallasComite(ReconScWebservices* client, QObject* parent);
    ~ScMedallasComite() override;

    static inline QPointer<ScMedallasComite> medallasComite;
    /// How long the medal's entry plays before it waits for a touch.
    static constexpr double entrada = 1.5;
    /// How long it takes to leave.
    static constexpr double salida = 0.8;

    void Init() override;
    void MostrarMedalla();
    void OcultarMedalla();
    /// The primary pointer went down on the announcement.
    Q_INVOKABLE void Tocado();

private:
    void Trigger(const QString& trigger);
    void Out();

    ReconScWebservices* m_client;
    int id = 0;
};

} // namespace Reco
