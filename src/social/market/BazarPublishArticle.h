#pragma once

#include "engine/Routine.h"
#include "engine/Tween.h"
#include "social/market/BazarFormulario.h"

#include <QPointer>

/// The publish form: checks what the seller typed, asks for confirmation in its status panel, uploads the article
/// with its photos and reports the outcome there.
class BazarPublishArticle : public BazarFormulario {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The marketplace has one")
    /// The status panel: -1 hidden, 0 confirm, 1 sending, 2 done, 4 error.
    STATE(int, publishState, -1)
    STATE(QString, tituloPanelPublicar)
    /// Which button group shows: 0 confirm and cancel, 1 the sending spinner, 2 close.
    STATE(int, statusGroup, 0)
    STATE(bool, panelActive, false)
    STATE(double, panelAlpha, 0)
    STATE(double, panelScale, 0)
    STATE(bool, loadingPublishOn, false)

public:
    BazarPublishArticle(Host* manager, QObject* parent);

    /// A fresh form: category 1, every field and photo emptied.
    void ResetValues();
    /// The publish button: the first rule broken shows its message, otherwise the confirmation opens.
    Q_INVOKABLE void PublicarArticulo();
    /// The status panel's buttons: 1 confirm, -1 cancel, 3 close.
    Q_INVOKABLE void PublishStatus(int s);

    /// The units as read when the article was sent.
    qint64 cantidad = 0;

private:
    Routine Publicar();
    void Hide();
    void StopTweens();

    QPointer<Tween> m_alpha;
    QPointer<Tween> m_scale;
};
