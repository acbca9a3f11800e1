#pragma once

#include "core/photo/PhotoItem.h"
#include "core/photo/PhotoManager.h"
#include "core/sections/SectionBase.h"
#include "engine/Routine.h"
#include "engine/State.h"
#include "logistics/lodging/BuenasPracticas.h"
#include "logistics/lodging/ConsultaYSugerenciaManager.h"
#include "logistics/lodging/EvalueSolicitud.h"
#include "logistics/lodging/HoteleriaHost.h"
#include "logistics/lodging/HoteleriaObject.h"
#include "logistics/lodging/MisSolicitudes.h"
#include "logistics/lodging/NuevaSolicitud.h"

#include <QPointer>

/// The camp-lodging section: a worker asks the camp staff for services for his room, bed and closet, follows
/// his requests and their messages, rates finished ones, writes queries and suggestions and reads the camp's
/// tips, rules and his warnings. The root holds what every lodging view shares: the loading overlay, the
/// sliding of the five sub-screens, the photo-source chooser and the check for requests waiting to be rated.
class HoteleriaQNManager : public SectionBase, public HoteleriaHost {
    Q_OBJECT
    QML_ELEMENT

    /// The section's own loading overlay: a blocker above the lodging screens.
    STATE(double, overlayX, 1080)
    STATE(double, overlayAlpha, 0)

    /// Offsets of the five sub-screens: 0 in place, 1080 away to the right.
    STATE(double, nuevaSolicitudX, 1080)
    STATE(double, consultasYSugerenciasX, 1080)
    STATE(double, misSolicitudesX, 1080)
    STATE(double, buenasPracticasX, 1080)
    STATE(double, evalueSolicitudX, 1080)

    /// The photo-source chooser: shown, and the anchored y of its card (from the bottom edge).
    STATE(bool, photoPanelShown, false)
    STATE(double, photoCardY, -482.4)
    STATE(bool, isPhotoEdit, false)
    STATE(bool, isPhotoEditAnimating, false)

    OWNED(NuevaSolicitud, scNuevaSolicitud, this)
    OWNED(ConsultaYSugerenciaManager, scConsultaySugerencia, this)
    OWNED(MisSolicitudes, scMisSolicitudes, this)
    OWNED(BuenasPracticas, scBuenasPracticas, this)
    OWNED(EvalueSolicitud, scEvalueSolicitud, this)

public:
    /// The five sub-screens.
    enum Modulo { ModNuevaSolicitud, ModConsultasYSugerencias, ModMisSolicitudes, ModBuenasPracticas, ModEvalue };
    Q_ENUM(Modulo)

    static constexpr double PhotoCardHidden = -482.4;
    static constexpr double PhotoCardShown = 128;

    explicit HoteleriaQNManager(QQuickItem* parent = nullptr);
    ~HoteleriaQNManager() override;

    const QString sceneName = QStringLiteral("Hoteleria");

    /// The section's back control: leaves at once, without a question.
    Q_INVOKABLE void backToMain();
    void Kill() override;

    /// The loading pair, which keeps no count, and the half-second sham loading.
    void CargandoModulo() override;
    void CargaModuloFinalizada() override;
    Routine FalsoCargando() override;

    /// Slides a sub-screen in or out.
    Q_INVOKABLE void HabilitarModulo(int target);
    Q_INVOKABLE void DeshabilitarModulo(int target);

    /// The photo-source chooser for one photo slot.
    void ActivarPhotoEditor(PhotoItem* target) override;
    void CerrarEvalue() override { DeshabilitarModulo(ModEvalue); }
    void CerrarNuevaSolicitud() override { DeshabilitarModulo(ModNuevaSolicitud); }
    void ConsultaEnviada() override { scConsultaySugerencia.CargarListaConSug(); }
    Q_INVOKABLE void EnablePhotoEdit(bool tog);
    /// 0 the camera, 1 the gallery; any number closes the chooser.
    Q_INVOKABLE void SetPhotoMode(int mode);

    /// The last reply of the pending-rating check.
    QN::Hoteleria::Solicitudes solicitudesPorEvaluar;
    QPointer<PhotoManager> photoManager;
    QPointer<PhotoItem> photoTarget;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void CargarDatos();
    Routine VerificarEvaluacionPendiente();
    State<double>& Offset(int target);

    QMetaObject::Connection m_onProfile;
    QPointer<Tween> m_overlay;
    QPointer<Tween> m_photoCard;
    QPointer<Tween> m_slides[5];
};
