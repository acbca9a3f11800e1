#pragma once

#include "engine/Routine.h"
#include "engine/State.h"
#include "recognition/client/ReconScreens.h"
#include "recognition/wizard/AvisoPaso.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Tween;

namespace Reco {

class ReconocimientoManager;

/// Step 3 of giving a recognition: the summary of steps 1 and 2, the send, and then the thank-you or the
/// warning that it could not be sent.
class ConfirmarManager : public QObject, public StepThreeScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Reco::ReconocimientoManager* section MEMBER section)
    // The summary, in the programme's markup.
    STATE(QString, integrantesText)
    STATE(bool, integrantesShown, false)
    STATE(QString, infoText)
    STATE(QString, conducta)
    STATE(QString, argumento)
    /// The ZELTA panel shows (else the VOVEV one).
    STATE(bool, panelZelta, true)
    /// The family sent: 1 ZELTA, 2 VOVEV.
    STATE(int, reco, 1)
    STATE(QString, jefes)
    STATE(bool, jefesShown, false)
    STATE(bool, fotoAdjunta, false)
    /// The window's height; on a tall screen the send area is taller.
    INPUT(double, alturaPantalla, 0)
    /// The send area's height; 0 keeps the screen's own.
    DERIVED(double, rectConfirmarAlto, *alturaPantalla >= 2000 ? 400.0 : 0.0)
    // The send.
    STATE(bool, botonConfirmar, true)
    STATE(bool, loader, false)
    /// The screen's warning.
    OWNED(Reco::AvisoPaso, aviso)
    // The thank-you.
    STATE(bool, gracias, false)
    STATE(double, graciasAlpha, 0)
    STATE(double, graciasScale, 0)
    /// Which thank-you text shows: 0 the VOVEV one, 1 the ZELTA one.
    STATE(int, textPanelGracias, 1)
    STATE(bool, particulas, false)

public:
    explicit ConfirmarManager(QObject* parent = nullptr);
    ~ConfirmarManager() override;

    static inline QPointer<ConfirmarManager> confirmarManager;

    ReconocimientoManager* section = nullptr;
    /// The gate that lets a send go out.
    bool reconocimientoConfirmado = true;

    Q_INVOKABLE void Init() override;
    void SetJefes(bool externo) override;
    void SetInfoText(const QString& text) override { infoText = text; }
    Q_INVOKABLE void ConfirmarReconocimiento();
    Q_INVOKABLE void CerrarReconocimiento();

    // What the client calls.
    void ShowLoader(bool on) override { loader = on; }
    void PanelWarning() override;
    void ReconocimientoConfirmado() override;
    void SetReconocimientoConfirmado(bool open) override { reconocimientoConfirmado = open; }
    void SetConfirmUsable(bool usable) override { botonConfirmar = usable; }

private:
    Routine TextosGracias();
};

} // namespace Reco
