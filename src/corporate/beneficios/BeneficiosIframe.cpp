/*
 * Opens a web page inside a module panel through a chain of slides. `HabilitarModulo` covers the
 * screen with the loading panel, slides in the module and then its inner panel, and only then lets
 * `SetIFrame` fill the page and `FinishLoading` uncover it. `DeshabilitarModulo` slides the module
 * away but keeps the page; `KillIFrame` is what empties it.
 */
#include "corporate/beneficios/BeneficiosIframe.h"

#include "core/sections/SceneLoader.h"
#include "core/ui/GenericLoading.h"
#include "corporate/common/CorporateLog.h"
#include "corporate/common/PanelMotion.h"

#include <QUrl>

BeneficiosIframe::BeneficiosIframe(QQuickItem* parent)
    : SectionBase(parent)
{
}

BeneficiosIframe::~BeneficiosIframe() = default;

// A setting with an http or https scheme is used as it stands, trimmed. Anything else is resolved
// against `web.pagesUrl`, where a path with a leading slash replaces the server address's own
// path. Without that server setting the result is empty.
QString BeneficiosIframe::PageUrl()
{
    QString given = (*becasUrl).trimmed();
    const QUrl page(given);
    if (page.scheme() == u"http" || page.scheme() == u"https")
        return given;
    const SettingBase* pages = SettingBase::Find(u"web.pagesUrl");
    const QUrl server(pages ? pages->value().toString() : QString());
    if (server.isEmpty())
        return {};
    return server.resolved(page).toString();
}

void BeneficiosIframe::OnCreated()
{
    SectionBase::OnCreated();
    instance = this;
}

void BeneficiosIframe::OnStarted()
{
    SectionBase::OnStarted();
    url = PageUrl();
    loadingPanel.Init(baseOffsetX);
    modulePanel.SetOffset(baseOffsetX, 1);
    EnableBeneficios(false);
    CheckIfProfilesExists();
    MoveMainRectAtStart();
}

void BeneficiosIframe::EnableBeneficios(bool tog)
{
    beneficiosAlpha = tog ? 1 : 0;
    beneficiosInteractable = tog;
}

void BeneficiosIframe::HabilitarModulo()
{
    if (loading)
        loading->EnableLoading(true);
    // The loading panel jumps into place and only fades in, so it already covers the area while
    // the module slides.
    loadingPanel.SetOffset(0, 1);
    PanelMotion::Fade(this, &loadingPanel, 1, 0.25s, Curve::Linear);
    EnableBeneficios(true);
    PanelMotion::SlideX(this, &modulePanel, 0, Curve::InSine, [this] {
        // The inner panel becomes visible once the module has arrived, and the page is set after
        // both slides, so loading does not start during the movement.
        panelsAlpha = 1;
        PanelMotion::SlideX(this, &panelsRectt, 0, Curve::InSine, [this] {
            SetIFrame();
            salirShown = false;
            FinishLoading();
        });
    });
}

void BeneficiosIframe::FinishLoading()
{
    if (loading)
        loading->EnableLoading(false);
    PanelMotion::SlideX(this, &loadingPanel, baseOffsetX, Curve::InSine,
                        [this] { PanelMotion::Fade(this, &loadingPanel, 0, 0.25s, Curve::Linear); });
}

void BeneficiosIframe::SetIFrame()
{
    // A page that is still held is kept when the module is opened again, without a reload or a new
    // fade.
    if (!(*iFrame).isEmpty())
        return;
    qCDebug(lcCorporate) << "Becas:" << url;
    iFrame = url;
    if (m_frameFade)
        m_frameFade->Stop();
    // Starts from the current opacity, so a fade that was cut short continues without a jump.
    m_frameFade = Tween::Run(this, *iFrameAlpha, 1, 0.4s, Curve::Linear, [this](double a) { iFrameAlpha = a; });
}

void BeneficiosIframe::DeshabilitarModulo()
{
    salirShown = true;
    PanelMotion::SlideX(this, &modulePanel, baseOffsetX, Curve::OutSine, [this] {
        EnableBeneficios(false);
        PanelMotion::SlideX(this, &panelsRectt, 0, Curve::InSine, [this] { panelsAlpha = 0; });
    });
}

void BeneficiosIframe::SetNameIframe(int id)
{
    // Other ids leave the title as it is.
    if (id == 0)
        titleText = u"Becas Escolares"_qs;
}

void BeneficiosIframe::KillIFrame()
{
    // A fade still running would write the opacity again after it is cleared.
    if (m_frameFade)
        m_frameFade->Stop();
    iFrameAlpha = 0;
    iFrame = QString();
}

void BeneficiosIframe::BackButton()
{
    if (*isStarting)
        return;
    SectionBase::BackButton();
    if (!(*iFrame).isEmpty())
        KillIFrame();
}

void BeneficiosIframe::ForceCloseAllPanels()
{
    KillIFrame();
}

void BeneficiosIframe::Kill()
{
    SceneLoader::CloseScene(u"Becas"_qs);
}
