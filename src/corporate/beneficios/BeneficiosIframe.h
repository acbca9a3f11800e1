#pragma once

#include "core/sections/SectionBase.h"
#include "core/ui/GenericPanel.h"
#include "engine/Settings.h"

#include <QPointer>

/// The school grants: the grants page of the company's own web system, shown inside the app.
class BeneficiosIframe : public SectionBase {
    Q_OBJECT
    QML_ELEMENT
    /// The section's own loading panel, over the page while it opens.
    OWNED(GenericPanel, loadingPanel)
    OWNED(GenericPanel, panelsRectt)
    /// The module panel that holds the page.
    OWNED(GenericPanel, modulePanel)
    STATE(double, panelsAlpha, 0)
    STATE(double, beneficiosAlpha, 0)
    STATE(bool, beneficiosInteractable, false)
    STATE(bool, salirShown, true)
    STATE(QString, titleText, u"Becas Escolares"_qs)
    /// The page while the web view exists; empty when it is gone.
    STATE(QString, iFrame)
    STATE(double, iFrameAlpha, 0)

public:
    explicit BeneficiosIframe(QQuickItem* parent = nullptr);
    ~BeneficiosIframe() override;

    static inline QPointer<BeneficiosIframe> instance;
    /// The grants page: a path is taken on the second web server.
    static inline const Setting<QString> becasUrl{"becas.url", QStringLiteral("/WebBecasEscolares/"),
                                                  QStringLiteral("School-grants page, shown inside the app")};
    /// The page's full address.
    static QString PageUrl();

    QString url;

    Q_INVOKABLE void HabilitarModulo();
    Q_INVOKABLE void DeshabilitarModulo();
    Q_INVOKABLE void SetNameIframe(int id);
    void SetIFrame();
    Q_INVOKABLE void KillIFrame();
    Q_INVOKABLE void BackButton() override;
    void ForceCloseAllPanels() override;
    void Kill() override;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void EnableBeneficios(bool tog);
    void FinishLoading();
    QPointer<Tween> m_frameFade;
};
