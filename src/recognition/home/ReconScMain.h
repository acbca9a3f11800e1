#pragma once

#include "engine/State.h"
#include "recognition/home/Pantalla.h"
#include "recognition/home/ReconPopUp.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace Reco {

/// The programme's home screen and the coordinator of its screens: which give buttons show, the slides between
/// screens, the pop-ups, the overlay swap and the per-value totals panel.
class ReconScMain : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The section makes its home")
    Q_PROPERTY(Reco::Pantalla* pantallaHome MEMBER pantallaHome)
    Q_PROPERTY(Reco::Pantalla* pantallaReconocido MEMBER pantallaReconocido)
    Q_PROPERTY(Reco::Pantalla* panelOscuro MEMBER panelOscuro)
    Q_PROPERTY(Reco::Pantalla* pntallaParticulas MEMBER pntallaParticulas)
    Q_PROPERTY(Reco::Pantalla* panelTotalRecon MEMBER panelTotalRecon)

    /// A slide between two screens is running.
    STATE(bool, moverOn, false)
    /// Whether the user may give recognitions.
    STATE(bool, canReconocer, false)
    /// The single give button, for users who may not give to a group.
    STATE(bool, showBtnIndividual, false)
    /// The four further buttons: individual, group, the senior staff's, and my team.
    STATE(QList<bool>, showBtnsGrupal, (QList<bool>{false, false, false, false}))
    /// The rows of the totals panel: `nombre`, `cantidad`, `nombreText` (styled), `cantidadText`, `medalla`.
    STATE(QVariantList, itemTotalReconValor)
    STATE(QString, totalReconText)
    /// The total's picture is the medal (else the no-medal one).
    STATE(bool, totalConMedalla, false)
    /// The colour that every tinted picture takes, after the last value chosen.
    STATE(QColor, spriteColor, QColor(0x0F, 0x4C, 0x5C))
    /// The overlay swap waits for the next touch.
    STATE(bool, isReconocido, false)

public:
    explicit ReconScMain(QObject* parent = nullptr);
    ~ReconScMain() override;

    static inline QPointer<ReconScMain> scMain;

    /// The value colours by index: Austeridad, Enfoque, Rectitud, Seguridad, Trabajo, then the VOVEV family.
    static const QList<QColor>& colors();

    /// The screens of the running slide: the one moving, and the other.
    QPointer<Pantalla> pantallaTransicion;
    QPointer<Pantalla> pantallaTransicion2;
    /// The running slide goes forward.
    bool tipo = false;
    Pantalla* pantallaHome = nullptr;
    Pantalla* pantallaReconocido = nullptr;
    Pantalla* panelOscuro = nullptr;
    Pantalla* pntallaParticulas = nullptr;
    Pantalla* panelTotalRecon = nullptr;
    /// The pop-up whose closing runs.
    QPointer<ReconPopUp> panelpopUp;

    /// The person chosen in step 1: id and push id.
    int id_Usuario = 0;
    QString player_idReconocido;

    /// Where a shown screen stands, and where a parked one waits.
    double puntoA = 0;
    double puntoB = 1080;

    void SetCanReconocer(bool can) { canReconocer = can; }
    /// Shows one set of give buttons or the other, after the may-give answer.
    Q_INVOKABLE void ActivarBotones();
    Q_INVOKABLE void ActivarBotonMiEquipo(bool si);
    /// One slide between two screens; `pos` non-zero slides on the left side.
    void MoveOn(Pantalla* pantalla, Pantalla* pantalla2, bool tipo_, int pos);
    void TransicionFinalizada();
    Q_INVOKABLE void Reconocido();
    Q_INVOKABLE void PanelPopUp(Reco::ReconPopUp* panel);
    Q_INVOKABLE void PanelPopUpClose(Reco::ReconPopUp* panel);
    Q_INVOKABLE void ChangeColor(int id);
    Q_INVOKABLE void GetTotalReconValor();
    Q_INVOKABLE void SetTotalReconValor();
    /// The totals panel: filled, brought to the front and popped open.
    Q_INVOKABLE void MostrarTotales(Reco::ReconPopUp* panel);
    /// Leaves for the start scene, closing every other.
    Q_INVOKABLE void SetEscene();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ItemTotalReconValor {
        QString nombre;
        int cantidad = 0;
    };
    QList<ItemTotalReconValor> m_totalRows;
    void ShowTotals(int sum);
};

} // namespace Reco
