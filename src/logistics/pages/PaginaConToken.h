#pragma once

#include "core/sections/SectionBase.h"
#include "engine/Routine.h"
#include "engine/State.h"
#include "engine/Tween.h"
#include "logistics/pages/PaginasObject.h"

#include <QPointer>
#include <QUrl>

/// A camp-services page of the second web server opened inside the app for the signed-in user: once the section
/// has slid in it asks the web service for a one-time token and shows the page whose address ends in it.
class PaginaConToken : public SectionBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Breakfast and complaints derive from it")
    STATE(QString, titleText)
    /// The address that the web view shows; empty while there is no web view.
    STATE(QUrl, page)
    STATE(double, pageOpacity, 0)
    /// The token request is under way.
    STATE(bool, isWaitingToken, false)
    /// The section's own loading overlay.
    STATE(bool, isLoadingShown, false)

public:
    explicit PaginaConToken(QQuickItem* parent = nullptr);
    ~PaginaConToken() override;

    static inline const QString BreakfastPath = QStringLiteral("/velunda/servicios/inscripcion-desayuno/");
    static inline const QString ComplaintsPath = QStringLiteral("/velunda/servicios/libro-digital/");

    /// The token of the complaints page.
    QString urlSugerenciaFinal;
    /// The page address last opened.
    QString urlTemp;
    /// The last token reply.
    PaginasObject::TokenSolicitud solicitud;

    Q_INVOKABLE void BackButton() override;
    Q_INVOKABLE void backToMain();
    void KillIFrame();
    bool HasFrame() const { return !page->isEmpty(); }

    void CargandoModulo();
    void CargaModuloFinalizada();
    Routine FalsoCargando();
    static QString Base64Encode(const QString& text);

protected:
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

    virtual void CargarDatos() = 0;
    /// Asks a token for the user; `OnEnd` runs with it only once one has been read. The complaints page's request
    /// logs its route and the user first.
    Routine GetToken(QString data, bool logRoute, std::function<void(QString)> OnEnd);
    Routine GetSugerencia(QString data, std::function<void()> OnEnd);
    /// Opens `path` followed by the token in the web view.
    void SetIFrame(const QString& path, const QString& ur);

private:
    QMetaObject::Connection m_onProfile;
    QPointer<Tween> m_fade;
};
